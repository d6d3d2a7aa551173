import { useAtomValue } from 'jotai';
import { useEffect } from 'react';
import { call } from '~/bridge/commands';
import { toolbarAtom } from '~/state/toolbar';
import { styleHotkeys } from './style-choices';
import { updateToolbar } from './current-tool';
import { isInTextField } from './useEscape';

/** The single keys for line style and colour, which work only inside a drawing page. */
export function useToolHotkeys() {
  const hasTool = useAtomValue(toolbarAtom).tool !== null;

  useEffect(() => {
    if (!hasTool) return;
    const listening = new AbortController();
    call('hotkey_list').then((hotkeys) => {
      const onKeyDown = (event: KeyboardEvent) => {
        if (isInTextField(event)) return;
        const hotkey = hotkeys.find(({ value }) => value === event.key);
        const change = hotkey && styleHotkeys.get(hotkey.name);
        if (change) updateToolbar(change);
      };
      document.addEventListener('keydown', onKeyDown, { signal: listening.signal });
    }, console.error);
    return () => listening.abort();
  }, [hasTool]);
}
