import { expect, it } from 'vitest';
import { fitToViewport } from './geometry';

it.each([
  ['horizontal', 156, 680, false, 1],
  ['horizontal', 157, 140, true, 157 / 800],
  ['horizontal', 800, 156, true, 1],
  ['vertical', 800, 156, false, 1],
  ['vertical', 140, 340, true, 0.5],
  ['vertical', 70, 140, false, 0.5],
] as const)(
  '%s in %i x %i: expanded %s at scale %d',
  (direction, width, height, expanded, scale) => {
    expect(fitToViewport({ width, height }, direction)).toEqual({ expanded, scale });
  },
);
