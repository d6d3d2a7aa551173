import { expect, it } from 'vitest';
import { foregroundOn } from './foreground';

it.each([
  ['#1b4d3e', '#ffffff'],
  ['#A4A4A4', '#ffffff'],
  ['a6a6a6', '#1a1a1a'],
  ['#00f', '#ffffff'],
  ['#ff0', '#1a1a1a'],
  ['black', '#1a1a1a'],
])('writes on %s in %s', (background, expected) => {
  expect(foregroundOn(background).normal).toBe(expected);
});
