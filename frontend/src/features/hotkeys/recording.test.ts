import { expect, test } from 'vitest';
import { canBeSaved, recordedKeys } from './recording';

test.each([
  [{ key: 'z', ctrlKey: true, altKey: true }, false, 'Ctrl+Alt+z', true],
  [{ key: 'A', shiftKey: true, metaKey: true }, false, 'Meta+Shift+A', true],
  [{ key: 'F8' }, false, 'F8', true],
  [{ key: 'F5', ctrlKey: true }, false, 'Ctrl+F5', false],
  [{ key: 'Control', ctrlKey: true }, false, 'Ctrl', false],
  [{ key: ' ', ctrlKey: true }, false, 'Ctrl+Space', false],
  [{ key: 'ArrowUp', ctrlKey: true }, false, 'Ctrl+up', false],
  [{ key: 'r' }, false, '', false],
  [{ key: 'r' }, true, 'r', true],
  [{ key: '5' }, true, '', false],
  [{ key: 'r', ctrlKey: true }, true, 'Ctrl+r', true],
])('%j, single key %s, records "%s"', (press, singleKey, text, complete) => {
  const keys = recordedKeys(new KeyboardEvent('keydown', press), singleKey);
  expect([keys.join('+'), canBeSaved(keys, singleKey)]).toEqual([text, complete]);
});
