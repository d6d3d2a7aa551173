import { sharedAtom } from './shared-atom';

export type RightClickAction = 'none' | 'clear' | 'exit';

export const canvasRightClickAtom = sharedAtom<RightClickAction>('rightClickAction', 'none');
/** False hides the pointer on the canvas while a skin is chosen. */
export const canvasCursorVisibleAtom = sharedAtom('canvas.cursorVisible', true);

export const whiteboardRightClickAtom = sharedAtom<RightClickAction>(
  'whiteboardRightClickAction',
  'none',
);
export const whiteboardBackgroundAtom = sharedAtom('whiteboard.background', 'solid_white');
export const whiteboardThemeAtom = sharedAtom<'light' | 'dark'>('whiteboard.theme', 'light');

export const countdownAudioAtom = sharedAtom('countdownAudio', false);

export const screenZoomSmoothAtom = sharedAtom('screenshot.smooth.zoom', true);
export const screenZoomScaleAtom = sharedAtom('screenshot.scale', 2);
