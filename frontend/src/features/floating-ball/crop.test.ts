import { expect, test } from 'vitest';
import { displaySize, limitOffset } from './crop';

test.each([
  [1000, 1000, [320, 320], { x: 54, y: 54 }],
  [100, 400, [212, 848], { x: 0, y: 54 }],
  [2000, 500, [848, 212], { x: 54, y: 0 }],
  [640, 480, [320, 240], { x: 54, y: 14 }],
])('the circle stays on a picture of %i by %i', (width, height, size, farthest) => {
  const shown = displaySize({ width, height });
  expect([shown.width, shown.height]).toEqual(size);
  expect(limitOffset({ x: 999, y: 999 }, shown)).toEqual(farthest);
});
