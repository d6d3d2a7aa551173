import { call, type SkinData } from '~/bridge/commands';
import { join, resourceFolder } from '~/bridge/path';
import type { CursorPosition } from '~/state/cursor';
import { latestWins } from '~/util/latest-wins';
import { settingsFile } from './settings-file';

export interface Skin {
  /** True for the built-in skins, whose paths start at the folder "resources". */
  encrypted: boolean;
  /** The side of the square images, in pixels. */
  size: number;
  normal: string;
  /** Empty when the skin has no such image, like `right`. */
  left: string;
  right: string;
  /** The hotspot, in image pixels. */
  offset: { x: number; y: number };
}

const file = settingsFile('cursor.json');

/** Keeps a value for the next start, once the overlay has been told of it. */
async function keepAfter(command: Promise<unknown>, key: string, value: unknown) {
  await command;
  await file.setAndSave(key, value);
}

export const setSkinSize = latestWins((percent: number) => {
  const size = Math.round(48 + (percent / 100) * 452);
  return keepAfter(call('set_skin_size', { size }), 'size', size);
});

export const setSkinOpacity = latestWins((percent: number) => {
  const opacity = percent / 100;
  return keepAfter(call('set_skin_opacity', { opacity }), 'opacity', opacity);
});

export const setSkinPosition = latestWins((position: CursorPosition) =>
  keepAfter(call('set_skin_position', { position }), 'position', position),
);

export const setSkinAlwaysVisible = (visible: boolean) =>
  keepAfter(call('set_skin_always_visible', { visible }), 'always_visible', visible);

export const setSkinThreeTap = (enabled: boolean) =>
  keepAfter(call('set_skin_three_tap', { enabled }), 'three_tap', enabled);

export const setSystemCursorVisible = (visible: boolean) =>
  keepAfter(call('set_system_cursor_visible', { visible }), 'system_cursor_visible', visible);

export const setCursorClickEffect = (enabled: boolean) =>
  keepAfter(call('set_cursor_click_effect', { enabled }), 'click_effect', enabled);

/** Chooses the overlay program of the next start. */
export const setTopCursor = (enabled: boolean) => file.setAndSave('topcursor', enabled);

// A leading "/" alone does not mark a built-in image: a user's absolute path may begin with it too.
const resolveSkinImage = async (skin: Skin, path: string) =>
  skin.encrypted && path.startsWith('/') ? join(await resourceFolder(), 'resources', path) : path;

export async function applySkin(skin: Skin) {
  const data: SkinData = {
    encrypted: skin.encrypted,
    normal: await resolveSkinImage(skin, skin.normal),
    left: await resolveSkinImage(skin, skin.left),
    right: await resolveSkinImage(skin, skin.right),
    size: skin.size,
    offset_x: skin.offset.x,
    offset_y: skin.offset.y,
  };
  await keepAfter(call('set_skin', { data }), 'skin', data);
}

export async function clearSkin() {
  await call('set_skin', {});
  await file.delete('skin');
  await file.save();
}
