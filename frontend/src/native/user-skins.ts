import md5 from 'md5';
import {
  copyFile,
  createFolder,
  exists,
  readFile,
  readTextFile,
  remove,
  writeTextFile,
} from '~/bridge/files';
import { extname, join, localDataFolder } from '~/bridge/path';
import type { Skin } from './cursor';

/** What a skin folder's "skin.json" holds. */
export interface UserSkin extends Skin {
  name: string;
  thumbnail: string;
}

async function skinFolder(id: string) {
  // Windows drops the dots and blanks at the end of a name, so "..." would be the parent folder.
  if (/^$|[\\/:]|[. ]$/.test(id)) throw new Error(`invalid skin id "${id}"`);
  return join(await localDataFolder(), 'skins', id);
}

const contentFileName = async (path: string) =>
  `${md5(await readFile(path))}.${await extname(path)}`;

async function copyIntoFolder(folder: string, source: string) {
  const copy = await join(folder, await contentFileName(source));
  if (!(await exists(copy))) await copyFile(source, copy);
  return copy;
}

function isUserSkin(record: Partial<UserSkin> | null): record is UserSkin {
  const { name, normal, left, right, size, offset } = record ?? {};
  return (
    [name, normal, left, right].every((text) => typeof text === 'string') &&
    [size, offset?.x, offset?.y].every(Number.isFinite)
  );
}

export async function readUserSkin(id: string) {
  const path = await join(await skinFolder(id), 'skin.json');
  const record = JSON.parse(await readTextFile(path));
  if (!isUserSkin(record)) throw new Error(`"${path}" does not describe a skin`);
  return record;
}

/** Copies the images into the skin's folder, and gives the record that names the copies. */
export async function saveUserSkin(id: string, skin: UserSkin) {
  const folder = await skinFolder(id);
  await createFolder(folder);
  const normal = await copyIntoFolder(folder, skin.normal);
  const stored: UserSkin = {
    encrypted: skin.encrypted,
    name: skin.name,
    size: skin.size,
    normal,
    thumbnail:
      skin.thumbnail === skin.normal ? normal : await copyIntoFolder(folder, skin.thumbnail),
    left: skin.left && (await copyIntoFolder(folder, skin.left)),
    right: skin.right && (await copyIntoFolder(folder, skin.right)),
    offset: skin.offset,
  };
  await writeTextFile(await join(folder, 'skin.json'), JSON.stringify(stored));
  return stored;
}

export async function deleteUserSkin(id: string) {
  const folder = await skinFolder(id);
  if (await exists(folder)) await remove(folder, { recursive: true });
}
