import { getDefaultStore } from 'jotai';
import { applySkin, clearSkin, setSystemCursorVisible, type Skin } from '~/native/cursor';
import { cursorAtom, systemCursorVisibleAtom } from '~/state/cursor';
import { latestWins } from '~/util/latest-wins';

const store = getDefaultStore();

/** Puts a skin in place of the system pointer; null brings the pointer back. */
export const chooseSkin = latestWins(async (choice: { id: string; skin: Skin } | null) => {
  if (choice?.id === store.get(cursorAtom)) return;
  await (choice ? applySkin(choice.skin) : clearSkin());

  const pointerVisible = !choice;
  if (store.get(systemCursorVisibleAtom) !== pointerVisible) {
    await setSystemCursorVisible(pointerVisible);
    store.set(systemCursorVisibleAtom, pointerVisible);
  }
  store.set(cursorAtom, choice?.id ?? null);
});
