import { createCipheriv, randomBytes } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { PNG } from 'pngjs';
import { expect } from 'vitest';
import type { App } from './app';
import { isNear, Picture, type Colour, type Point, type Rect } from './picture';
import { projectPath } from './processes';
import { until } from './wait';

export const colours = {
  normal: [0, 0, 255],
  left: [255, 0, 0],
  right: [0, 255, 0],
} satisfies Record<string, Colour>;

export const white = new Picture(1920, 1080, () => [255, 255, 255]);

/** Away from the toolbar and the tray. */
export const home: Point = { x: 700, y: 500 };
const aroundHome: Rect = { x: 400, y: 200, width: 600, height: 600 };

/** Where the test skin's coloured quarter lies at size 200 with the pointer at `home`. */
export const upright: Rect = { x: 680, y: 460, width: 100, height: 100 };

/** 400 pixels square, and transparent but for its top-left quarter. */
function imageOf(colour: Colour) {
  const png = new PNG({ width: 400, height: 400 });
  for (let y = 0; y < 200; y++) {
    for (let x = 0; x < 200; x++) png.data.set([...colour, 255], (y * 400 + x) * 4);
  }
  return PNG.sync.write(png);
}

export function encrypt(image: Buffer) {
  const settings = readFileSync(projectPath('cmake/settings.cmake'), 'utf8');
  const key = process.env.GLINTPOINT_SKIN_KEY ?? /SKIN_KEY "(\w+)"/.exec(settings)![1]!;
  const nonce = randomBytes(12);
  const cipher = createCipheriv('aes-256-gcm', Buffer.from(key, 'hex'), nonce);
  return Buffer.concat([nonce, cipher.update(image), cipher.final(), cipher.getAuthTag()]);
}

/** Writes the test skin's images, each passed through `change`, and gives its record. */
export function writeSkin(app: App, name: string, change = (image: Buffer) => image) {
  const write = (role: keyof typeof colours) => {
    const path = join(app.desktop.folder, `${name}-${role}.png`);
    writeFileSync(path, change(imageOf(colours[role])));
    return app.nativePath(path);
  };
  const images = { normal: write('normal'), left: write('left'), right: write('right') };
  return { encrypted: false, ...images, size: 400, offset_x: 40, offset_y: 80 };
}

export type Skin = ReturnType<typeof writeSkin>;

/** The test skin as a WebP file, without button images. */
export async function writeWebpSkin(app: App): Promise<Skin> {
  const skin = writeSkin(app, 'source');
  const [png, webp] = ['source-normal.png', 'skin.webp'].map((n) => join(app.desktop.folder, n));
  await app.desktop.run('cwebp', '-lossless', png!, '-o', webp!);
  return { ...skin, normal: app.nativePath(webp!), left: '', right: '' };
}

/** The box around all that has this colour near `home`. */
async function boxOf(app: App, colour: Colour): Promise<Rect | undefined> {
  let [left, top, right, bottom] = [Infinity, Infinity, 0, 0];
  const found = (await app.desktop.screenshot()).crop(aroundHome).count((pixel, x, y) => {
    if (!isNear(pixel, colour, 3)) return false;
    [left, top] = [Math.min(left, x), Math.min(top, y)];
    [right, bottom] = [Math.max(right, x + 1), Math.max(bottom, y + 1)];
    return true;
  });
  if (!found) return undefined;
  const { x, y } = aroundHome;
  return { x: x + left, y: y + top, width: right - left, height: bottom - top };
}

export function untilSkin(app: App, box: Rect | undefined, colour: Colour = colours.normal) {
  return until(`the skin at ${JSON.stringify(box)}`, async () => {
    expect(await boxOf(app, colour)).toEqual(box);
    return true;
  });
}

export const untilNoSkin = (app: App) => untilSkin(app, undefined);

export function untilOverlayLogged(app: App, text: string, program = 'pellow-cursor') {
  return until(`"${text}" in the log of ${program}`, () => app.overlayLog(program).includes(text));
}
