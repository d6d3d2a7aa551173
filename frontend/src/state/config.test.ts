import { beforeEach, expect, it, vi } from 'vitest';
import { hotkeyConflictConfig, magnifierConfig, spotlightConfig } from './config';

const { stored, set } = vi.hoisted(() => ({ stored: new Map<string, unknown>(), set: vi.fn() }));
vi.mock('~/bridge/store', () => ({
  openStore: () => ({ get: async (key: string) => stored.get(key) ?? null, set }),
}));

const magnifier = { size: 150, scale: 2, wheelShortcuts: true };
const spotlight = { size: 200, opacity: 50, middleButtonInvoke: true, wheelShortcuts: true };
const records = { magnifier: magnifierConfig, spotlight: spotlightConfig };

beforeEach(() => {
  stored.clear();
  set.mockClear();
});

it.each([
  ['magnifier', undefined, magnifier],
  ['magnifier', '{"size":300,"scale":3,"new":1}', { size: 300, scale: 3, wheelShortcuts: true }],
  [
    'magnifier',
    '{"size":300,"scale":3.5,"wheelShortcuts":false}',
    { size: 300, scale: 3.5, wheelShortcuts: false },
  ],
  ['magnifier', '{"scale":3}', magnifier],
  ['magnifier', '{"size":300,"scale":3,"wheelShortcuts":null}', magnifier],
  ['magnifier', '{"size":300', magnifier],
  ['magnifier', '"text"', magnifier],
  ['magnifier', 7, magnifier],
  ['magnifier', { size: 300, scale: 3 }, magnifier],
  ['spotlight', '[250,40]', { ...spotlight, size: 250, opacity: 40 }],
  [
    'spotlight',
    '[250,40,false]',
    { ...spotlight, size: 250, opacity: 40, middleButtonInvoke: false },
  ],
  ['spotlight', '[9]', spotlight],
  ['spotlight', '[9,9,true,true,9]', spotlight],
  ['spotlight', '[9,9,1]', spotlight],
  ['spotlight', '{"size":9,"opacity":"9"}', spotlight],
  ['spotlight', '{"opacity":9,"middleButtonInvoke":false}', spotlight],
  ['spotlight', 'null', spotlight],
] as const)('%s from %j reads as %j', async (key, text, expected) => {
  if (text !== undefined) stored.set(key, text);
  expect(await records[key].read()).toEqual(expected);
  expect(set).not.toHaveBeenCalled();
});

it('takes the choice about the conflict notice only when it is there', async () => {
  const reads = [];
  for (const text of ['{"ignore":true}', '{}', '{"ignore":"yes"}', 'yes']) {
    stored.set('hotkey_conflict', text);
    reads.push((await hotkeyConflictConfig.read()).ignore);
  }
  expect(reads).toEqual([true, false, false, false]);
});
