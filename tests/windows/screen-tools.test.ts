import { once } from 'node:events';
import { expect } from 'vitest';
import type { App } from '../support/app';
import { screenToolScenarios, type Listener } from '../scenarios/screen-tools';
import { until } from '../support/wait';
import { WindowsApp } from './app';
import { equipment } from './wine';

const keyNames: Record<string, string> = {
  18: 'Alt',
  27: 'Escape',
  33: 'Prior',
  34: 'Next',
  // The key that the spotlight sends so that a lone Alt or Win does nothing.
  232: 'mask',
};
const keyCodes = Object.fromEntries(Object.entries(keyNames).map(([code, name]) => [name, code]));

async function listen(app: App): Promise<Listener> {
  const listener = (app as WindowsApp).wine.spawn(equipment('listener.exe'));
  let output = '';
  listener.stderr!.on('data', (text) => (output += text));
  return {
    bounds: await app.desktop.window('listener'),
    heard: () =>
      Array.from(output.matchAll(/^(?:key (\d+)( up)?|click)\r?$/gm), ([line, code, up]) =>
        code ? (keyNames[code] ?? `key ${code}`) + (up ?? '') : line.trim(),
      ),
    // Wine's own focus, which the desktop's active window does not always show.
    hasKeyboard: async () =>
      output
        .match(/^(focus|blur)\r?$/gm)
        ?.at(-1)
        ?.trim() === 'focus',
    stop: () => listener.kill(),
  };
}

// Windows repeats a held key itself, as presses; a program of ours does so as Windows would.
async function holdRepeating(app: App, key: string, milliseconds: number) {
  await app.desktop.beforeKeys();
  const program = (app as WindowsApp).wine.spawn(equipment('repeat_key.exe'), [
    keyCodes[key]!,
    String(milliseconds),
  ]);
  expect(await once(program, 'exit')).toEqual([0, null]);
}

// The page is not in a window of Wine's, and hears of the press from the test, while Windows
// repeats the key to the window that has the keyboard.
async function holdEscapeOnPage(app: App, label: string, milliseconds: number) {
  await app.desktop.beforeKeys();
  const program = (app as WindowsApp).wine.spawn(equipment('repeat_key.exe'), [
    keyCodes.Escape!,
    String(milliseconds),
  ]);
  let output = '';
  program.stderr!.on('data', (text) => (output += text));
  const exit = once(program, 'exit');
  await until('the key to be down', () => output.includes('down'));
  await (await app.page(label)).key('Escape');
  expect(await exit).toEqual([0, null]);
}

screenToolScenarios(WindowsApp.start, {
  underWine: true,
  listen,
  holdRepeating,
  holdEscapeOnPage,
});
