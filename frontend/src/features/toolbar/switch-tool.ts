import { getDefaultStore } from 'jotai';
import { host } from '~/bridge/host';
import { setToolbarVisible } from '~/native/toolbar';
import { toolbarVisibleAtom } from '~/state/toolbar';
import { currentTool, updateToolbar } from '../drawing/current-tool';
import { styleHotkeys } from '../drawing/style-choices';
import { tools, type Action } from './tools';

declare global {
  interface Window {
    switchTool?: (name: string) => void;
  }
}

function toggleToolbar() {
  const store = getDefaultStore();
  const visible = !store.get(toolbarVisibleAtom);
  store.set(toolbarVisibleAtom, visible);
  return setToolbarVisible(visible);
}

function dropTool() {
  if (currentTool() !== 'mouse') updateToolbar({ tool: null });
}

/**
 * The tool is stored, so a run that ended in the middle of a drawing leaves one behind. A toolbar
 * that is built anew within a run must leave it alone: the drawing would go with it.
 */
function dropToolOfLastRun() {
  if (localStorage.getItem('toolbar.run') === host().run) return;
  localStorage.setItem('toolbar.run', host().run);
  updateToolbar({ tool: null });
}

const actions = new Map<string, Action>([
  ...Object.values(tools).flatMap(({ hotkeys = {} }) => Object.entries(hotkeys)),
  ...[...styleHotkeys].map(([name, change]) => [name, () => updateToolbar(change)] as const),
  ['hotkey_toolbar_toggle', toggleToolbar],
  ['none', dropTool],
]);

/** Lets the native side hand hotkeys and menu choices to this page, until the result is called. */
export function installSwitchTool() {
  dropToolOfLastRun();
  window.switchTool = (name) => {
    console.log('switchTool', name);
    actions.get(name)?.();
  };
  // A stored value follows the settings window only while it has a subscriber.
  return getDefaultStore().sub(toolbarVisibleAtom, () => {});
}
