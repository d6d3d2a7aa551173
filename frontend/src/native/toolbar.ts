import { call } from '~/bridge/commands';
import { localFileUrl } from '~/bridge/files';
import { ToolbarDirection, ToolbarLayout } from '~/state/toolbar';
import { settingsFile } from './settings-file';

// The native side reads this file while it runs a toolbar command, so the key is always set first.
export const toolbarFile = settingsFile('toolbar.json');

export async function setToolbarDirection(direction: ToolbarDirection) {
  await toolbarFile.set('direction', direction);
  await call('set_toolbar_direction', { direction });
  await toolbarFile.save();
}

export async function setToolbarVisible(visible: boolean) {
  await toolbarFile.set('visible', visible);
  await call('set_toolbar_visible', { visible });
  await toolbarFile.save();
}

export async function setToolbarProtected(enabled: boolean) {
  await toolbarFile.setAndSave('protected', enabled);
  await call('set_toolbar_protected', { enabled });
}

export const setToolbarLayout = (layout: ToolbarLayout) => toolbarFile.setAndSave('layout', layout);

export const setToolbarAutoExpand = (enabled: boolean) =>
  toolbarFile.setAndSave('auto_expand', enabled);

export const setToolbarLogoEnabled = (enabled: boolean) =>
  toolbarFile.setAndSave('logo_enabled', enabled);

async function readAfresh(key: string) {
  await toolbarFile.reload();
  return toolbarFile.get(key);
}

export const getToolbarDirection = async (): Promise<ToolbarDirection> =>
  (await readAfresh('direction')) === ToolbarDirection.Vertical
    ? ToolbarDirection.Vertical
    : ToolbarDirection.Horizontal;

export const getToolbarLayout = async (): Promise<ToolbarLayout> =>
  (await readAfresh('layout')) === ToolbarLayout.SingleLine
    ? ToolbarLayout.SingleLine
    : ToolbarLayout.DoubleLine;

export const getToolbarAutoExpand = async () => (await readAfresh('auto_expand')) !== false;

export async function isToolbarLogoEnabled() {
  const enabled = await readAfresh('logo_enabled');
  return typeof enabled === 'boolean' ? enabled : Boolean(await toolbarFile.get('logo'));
}

export async function getToolbarLogo() {
  const logo = await readAfresh('logo');
  return logo === null ? null : String(logo);
}

/** A logo is a file's path, unless it is a web or data address. */
export const isLogoFile = (logo: string) => !/^(http|data:)/.test(logo);

export const logoUrl = (logo: string) => (isLogoFile(logo) ? localFileUrl(logo) : logo);
