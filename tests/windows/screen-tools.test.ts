import type { App } from '../support/app';
import { screenToolScenarios, type Listener } from '../scenarios/screen-tools';
import { WindowsApp } from './app';
import { equipment } from './wine';

const keyNames: Record<string, string> = { 27: 'Escape', 33: 'Prior', 34: 'Next' };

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

screenToolScenarios(WindowsApp.start, { underWine: true, listen });
