import { useRef, type PointerEvent } from 'react';
import type { Point } from '~/util/geometry';

/**
 * Handlers that let an element be dragged with the left button, wherever the pointer goes
 * meanwhile. `onDrag` gets `position` as it was at the press, and the pixels moved since.
 */
export function useDrag(position: Point, onDrag: (start: Point, moved: Point) => void) {
  const press = useRef<{ position: Point; pointer: Point }>();
  return {
    onPointerDown(event: PointerEvent) {
      if (event.button !== 0) return;
      event.currentTarget.setPointerCapture(event.pointerId);
      press.current = { position, pointer: { x: event.clientX, y: event.clientY } };
    },
    onPointerMove(event: PointerEvent) {
      if (!press.current) return;
      const { position: start, pointer } = press.current;
      onDrag(start, { x: event.clientX - pointer.x, y: event.clientY - pointer.y });
    },
    onLostPointerCapture() {
      press.current = undefined;
    },
  };
}
