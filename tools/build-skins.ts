// Renders the built-in skins: three encrypted images and one thumbnail of each.
// Usage: build-skins <key in hexadecimal> <folder for the images> <folder for the thumbnails>
import { execFile } from 'node:child_process';
import { createCipheriv, createHmac } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { skinSize, skinTable } from '../resources/skins/table';

const [keyText = '', imageFolder, thumbnailFolder] = process.argv.slice(2);
if (!/^[0-9a-f]{64}$/.test(keyText) || !imageFolder || !thumbnailFolder) {
  throw new Error('usage: build-skins <64 hexadecimal digits> <images> <thumbnails>');
}
const key = Buffer.from(keyText, 'hex');

const thumbnailSize = 300;
const buttonColours = { _left: '#FF8A00', _right: '#1E90FF' };

const source = (name: string) =>
  readFileSync(new URL(`../resources/skins/${name}`, import.meta.url), 'utf8');

async function pipe(input: string | Buffer, program: string, ...args: string[]) {
  const running = promisify(execFile)(program, args, { encoding: 'buffer', maxBuffer: 1 << 26 });
  running.child.stdin!.end(input);
  return (await running).stdout;
}

/** A held button shows as a coloured rim, and as a ripple round the hotspot. */
function render({ id, offset }: (typeof skinTable)[number], size: number, button?: string) {
  const [, opening, drawing] = /^(<svg.*?>)(.*)<\/svg>/s.exec(source(`${id}.svg`))!;
  const rim = (colour: string, width: number) =>
    `<g class="rim" color="${colour}" stroke-width="${width}">${drawing}</g>`;
  const radius = Math.min(offset.x, offset.y, 560) - 20;
  const ripple = `<circle cx="${offset.x}" cy="${offset.y}" r="${radius}" fill="${button}" fill-opacity=".4" stroke="${button}" stroke-width="32"/>`;
  const beneath = (button ? ripple + rim(button, 144) : '') + rim('#fff', 72);
  const svg = `${opening}<style>${source('style.css')}</style>${beneath}${drawing}</svg>`;
  return pipe(svg, 'rsvg-convert', '--width', String(size));
}

/** Nonce, ciphertext, tag. The nonce comes from the content, so that builds are repeatable. */
function encrypt(image: Buffer) {
  const nonce = createHmac('sha256', key).update(image).digest().subarray(0, 12);
  const cipher = createCipheriv('aes-256-gcm', key, nonce);
  return Buffer.concat([nonce, cipher.update(image), cipher.final(), cipher.getAuthTag()]);
}

for (const folder of [imageFolder, thumbnailFolder]) mkdirSync(folder, { recursive: true });
await Promise.all(
  skinTable.map(async (skin) => {
    for (const [suffix, button] of [['', undefined], ...Object.entries(buttonColours)]) {
      // Flat drawings lose nothing to a palette, and encrypted files do not shrink in the installer.
      const image = await pipe(
        await render(skin, skinSize, button),
        'pngquant',
        '--nofs',
        '--speed=8',
        '-',
      );
      writeFileSync(join(imageFolder, `${skin.id}${suffix}.png`), encrypt(image));
    }
    const thumbnail = join(thumbnailFolder, `${skin.id}_thumbnail.webp`);
    await pipe(
      await render(skin, thumbnailSize),
      'cwebp',
      '-quiet',
      '-lossless',
      '-o',
      thumbnail,
      '--',
      '-',
    );
  }),
);
