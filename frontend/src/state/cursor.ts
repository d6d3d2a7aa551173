import { sharedAtom } from './shared-atom';

/** The corner of the skin image that sits on the pointer. */
export const CursorPosition = {
  TopLeft: 'top-left',
  TopRight: 'top-right',
  BottomLeft: 'bottom-left',
  BottomRight: 'bottom-right',
} as const;
export type CursorPosition = (typeof CursorPosition)[keyof typeof CursorPosition];

export interface UserSkinListItem {
  id: string;
  name: string;
  /** An address that a page can show. */
  thumbnail: string;
}

/** The id of the chosen skin. */
export const cursorAtom = sharedAtom<string | null>('cursor', null);
/** In percent. */
export const skinOpacityAtom = sharedAtom('skin.opacity', 90);
/** The size slider's position in percent. */
export const skinSizeAtom = sharedAtom('skin.size', 30);
export const skinPositionAtom = sharedAtom<CursorPosition>('skin.position', CursorPosition.TopLeft);
export const systemCursorVisibleAtom = sharedAtom('cursor.visible', true);
export const clickEffectAtom = sharedAtom('cursor.click_effect', true);
export const alwaysVisibleAtom = sharedAtom('cursor.always_visible', false);
export const threeTapAtom = sharedAtom('cursor.three_tap', false);
export const topCursorAtom = sharedAtom('cursor.top', false);
/** Newest first. */
export const userSkinsAtom = sharedAtom<UserSkinListItem[]>('local_cursors', []);
