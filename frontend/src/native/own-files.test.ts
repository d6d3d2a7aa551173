import { posix } from 'node:path';
import { beforeEach, expect, test } from 'vitest';
import type { Host } from '~/bridge/host';
import { saveToolbarLogo } from './toolbar-logo';
import { deleteUserSkin, saveUserSkin } from './user-skins';

type Arguments = { path: string; paths: string[]; key: string; value: unknown };

let stored: Record<string, unknown>;
let touched: string[];

// A host on which every file exists; it notes what is asked of the files beyond that.
function answer(operation: string, { path, paths, key, value }: Arguments) {
  switch (operation) {
    case 'path|resolve_directory':
      return '/data';
    case 'path|join':
      return posix.join(...paths);
    case 'path|dirname':
      return posix.dirname(path);
    case 'store|get':
      return stored[key] ?? null;
    case 'store|set':
      return (stored[key] = value);
    case 'fs|exists':
      return true;
    default:
      return operation.startsWith('fs|') && touched.push(`${operation} ${path}`);
  }
}

beforeEach(() => {
  stored = {};
  touched = [];
  const call = async (name: string, args: unknown) =>
    answer(name.replace('plugin:', ''), args as Arguments);
  window.glintpoint = { core: { call } } as Host;
});

test.each(['', '.', '..', '...', '.. ', '../toolbar', 'a\\..\\..', 'C:'])(
  '"%s" is no skin id',
  async (id) => {
    const skin = {
      encrypted: false,
      name: 'a',
      size: 1,
      normal: '/a.png',
      thumbnail: '/a.png',
      left: '',
      right: '',
      offset: { x: 0, y: 0 },
    };
    await expect(deleteUserSkin(id)).rejects.toThrow('invalid skin id');
    await expect(saveUserSkin(id, skin)).rejects.toThrow('invalid skin id');
    expect(touched).toEqual([]);
  },
);

const newLogo = '/data/toolbar/d41d8cd98f00b204e9800998ecf8427e.png';

test.each([
  ['/data/toolbar/old.png', true],
  [newLogo, false],
  ['/home/me/photo.png', false],
  ['/data/toolbar/../config.json', false],
  ['/data/toolbar-backup/old.png', false],
  ['https://example.com/logo.png', false],
])('a new logo in place of %s removes that: %s', async (previous, removed) => {
  stored.logo = previous;
  await saveToolbarLogo(new Uint8Array());
  expect(stored).toEqual({ logo: newLogo, logo_enabled: true });
  expect(touched.filter((line) => line.startsWith('fs|remove'))).toEqual(
    removed ? [`fs|remove ${previous}`] : [],
  );
});
