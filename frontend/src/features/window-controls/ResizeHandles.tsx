import type { CSSProperties } from 'react';
import { currentWindow, type ResizeDirection } from '~/bridge/window';

const across = { left: 12, right: 12, height: 10, cursor: 'ns-resize' };
const upright = { top: 12, bottom: 12, width: 10, cursor: 'ew-resize' };
const corner = { width: 14, height: 14 };

const handles: [ResizeDirection, CSSProperties][] = [
  ['North', { ...across, top: 0 }],
  ['South', { ...across, bottom: 0 }],
  ['West', { ...upright, left: 0 }],
  ['East', { ...upright, right: 0 }],
  ['NorthWest', { ...corner, top: 0, left: 0, cursor: 'nwse-resize' }],
  ['NorthEast', { ...corner, top: 0, right: 0, cursor: 'nesw-resize' }],
  ['SouthWest', { ...corner, bottom: 0, left: 0, cursor: 'nesw-resize' }],
  ['SouthEast', { ...corner, bottom: 0, right: 0, cursor: 'nwse-resize' }],
];

/** The invisible borders of a window without a frame. */
export const ResizeHandles = () =>
  handles.map(([direction, place]) => (
    <div
      key={direction}
      style={{ position: 'fixed', zIndex: 20, ...place }}
      onMouseDown={(event) => {
        if (event.button !== 0) return;
        event.preventDefault();
        event.stopPropagation();
        currentWindow.startResizeDragging(direction).catch(console.error);
      }}
    />
  ));
