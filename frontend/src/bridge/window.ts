import { operation } from './host';

export type ResizeDirection =
  'North' | 'NorthEast' | 'East' | 'SouthEast' | 'South' | 'SouthWest' | 'West' | 'NorthWest';

/** Spread onto an element: pressing the element itself, not one of its children, drags the window. */
export const dragRegion = { 'data-drag-region': true } as const;

/** The window that shows this page. */
export const currentWindow = {
  close: () => operation('window', 'close'),
  minimize: () => operation('window', 'minimize'),
  setAlwaysOnTop: (value: boolean) => operation('window', 'set_always_on_top', { value }),
  setFullscreen: (value: boolean) => operation('window', 'set_fullscreen', { value }),
  isFullscreen: () => operation<boolean>('window', 'is_fullscreen'),
  isVisible: () => operation<boolean>('window', 'is_visible'),
  /** Call while the left button is held; the system takes the pointer until it is released. */
  startResizeDragging: (value: ResizeDirection) =>
    operation('window', 'start_resize_dragging', { value }),
  setZoom: (value: number) => operation('webview', 'set_webview_zoom', { value }),
};
