import { spawn } from 'node:child_process';
import type { App } from '../support/app';
import { until } from '../support/wait';
import { screenToolScenarios, type Listener } from '../scenarios/screen-tools';
import { LinuxApp } from './app';

/** xev, which prints each event that reaches its window. */
async function listen(app: App): Promise<Listener> {
  const geometry = '800x500+400+300';
  const events = ['-event', 'keyboard', '-event', 'button'];
  const xev = spawn('xev', ['-name', 'listener', '-geometry', geometry, ...events], {
    env: app.desktop.env,
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  let output = '';
  xev.stdout.on('data', (text) => (output += text));
  const event =
    /^(?:KeyPress event[^]*?keysym 0x\w+, (\w+)\)|ButtonPress event[^]*?button (\d+),)/gm;
  // It names no class, which the desktop's list of windows goes by.
  const id = (await app.desktop.run('xdotool', 'search', '--sync', '--name', '^listener$')).trim();
  const bounds = await until('the listener', () => app.desktop.boundsOf(id));
  return {
    bounds,
    heard: () =>
      Array.from(output.matchAll(event), ([, key, button]) =>
        button === '1' ? 'click' : (key ?? `button ${button}`),
      ),
    hasKeyboard: async () => (await app.desktop.run('xdotool', 'getactivewindow')).trim() === id,
    stop: () => xev.kill(),
  };
}

screenToolScenarios(LinuxApp.start, { underWine: false, listen });
