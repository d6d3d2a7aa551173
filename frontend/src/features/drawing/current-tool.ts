import { getDefaultStore } from 'jotai';
import { call } from '~/bridge/commands';
import { toolbarAtom, type ToolbarState } from '~/state/toolbar';

/** Changes the named fields of the record that the toolbar and both drawing surfaces share. */
export const updateToolbar = (change: Partial<ToolbarState>) =>
  getDefaultStore().set(toolbarAtom, change);

export const currentTool = () => getDefaultStore().get(toolbarAtom).tool;

/** Hides the canvas; without a tool its drawing is discarded. */
export function exitCanvas() {
  updateToolbar({ tool: null });
  return call('set_canvas_visible', { visible: false });
}

export function exitWhiteboard() {
  updateToolbar({ tool: null });
  return call('close_whiteboard_window');
}
