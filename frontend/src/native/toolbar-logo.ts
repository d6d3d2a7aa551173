import md5 from 'md5';
import { createFolder, exists, readFile, remove, writeFile } from '~/bridge/files';
import { dirname, join, localDataFolder } from '~/bridge/path';
import { getToolbarLogo, isLogoFile, toolbarFile } from './toolbar';

async function removeOwnLogo(folder: string, logo: string) {
  const path = await join(logo); // Resolves "..".
  if ((await dirname(path)) === folder && (await exists(path))) await remove(path);
}

/** Makes the picture the floating button's logo, and gives the path of its file. */
export async function saveToolbarLogo(bytes: Uint8Array, extension = 'png') {
  const previous = await getToolbarLogo();
  const folder = await join(await localDataFolder(), 'toolbar');
  await createFolder(folder);
  const path = await join(folder, `${md5(bytes)}.${extension.replace(/^\./, '') || 'png'}`);
  if (!(await exists(path))) await writeFile(path, bytes);

  await toolbarFile.set('logo', path);
  await toolbarFile.setAndSave('logo_enabled', true);
  if (previous && previous !== path && isLogoFile(previous)) {
    // The new logo is in place; an old file that stays behind is no failure.
    await removeOwnLogo(folder, previous).catch(console.warn);
  }
  return path;
}

function imageMimeType(path: string) {
  if (/\.jpe?g$/i.test(path)) return 'image/jpeg';
  return /\.webp$/i.test(path) ? 'image/webp' : 'image/png';
}

/** An object address for the file's picture, which the caller must revoke. */
export const imageFileUrl = async (path: string) =>
  URL.createObjectURL(new Blob([await readFile(path)], { type: imageMimeType(path) }));
