// Turns a PNG file into the C++ source of the program's default window icon.
// Usage: embed-icon <PNG file> <source file to write>
import { readFileSync, writeFileSync } from 'node:fs';
import { PNG } from 'pngjs';

const [input, output] = process.argv.slice(2);
if (!input || !output) throw new Error('usage: embed-icon <input> <output>');

const { width, height, data } = PNG.sync.read(readFileSync(input));
const pixels = Array.from({ length: width * height }, (_, index) => {
  const [red = 0, green = 0, blue = 0, alpha = 0] = data.subarray(index * 4);
  const premultiplied = [red, green, blue].map((channel) => Math.round((channel * alpha) / 255));
  return `0x${Buffer.from([alpha, ...premultiplied]).toString('hex')}`;
});

writeFileSync(
  output,
  `#include <os/image.h>

os::Image embedded_icon() {
    return {{${width}, ${height}}, {${pixels.join(', ')}}};
}
`,
);
