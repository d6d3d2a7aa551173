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

/** What the floating toolbar shows, from one fresh reading of the file. */
export async function getToolbarLook() {
  await toolbarFile.reload();
  const [direction, layout, logo, logoEnabled] = await Promise.all(
    ['direction', 'layout', 'logo', 'logo_enabled'].map((key) => toolbarFile.get(key)),
  );
  return {
    direction: direction === ToolbarDirection.Vertical ? direction : ToolbarDirection.Horizontal,
    layout: layout === ToolbarLayout.SingleLine ? layout : ToolbarLayout.DoubleLine,
    logo: logo === null ? null : String(logo),
    logoEnabled: typeof logoEnabled === 'boolean' ? logoEnabled : Boolean(logo),
  };
}

export const getToolbarLayout = async () => (await getToolbarLook()).layout;

export const getToolbarLogo = async () => (await getToolbarLook()).logo;

export const isToolbarLogoEnabled = async () => (await getToolbarLook()).logoEnabled;

export async function getToolbarAutoExpand() {
  await toolbarFile.reload();
  return (await toolbarFile.get('auto_expand')) !== false;
}

/** A logo is a file's path, unless it is a web or data address. */
export const isLogoFile = (logo: string) => !/^(http|data:)/.test(logo);

export const logoUrl = (logo: string) => (isLogoFile(logo) ? localFileUrl(logo) : logo);
