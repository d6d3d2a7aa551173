import { spawn } from 'node:child_process';
import { setTimeout as sleep } from 'node:timers/promises';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import type { App } from '../support/app';
import { until } from '../support/wait';
import { Stage, veil, type View } from '../scenarios/screen-stage';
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
    /^(?:Key(Press|Release) event[^]*?keysym 0x\w+, (\w+)\)|ButtonPress event[^]*?button (\d+),)/gm;
  // It names no class, which the desktop's list of windows goes by, but its first line names its
  // window: a search of the whole tree fails when a window goes in the middle of it.
  const shown = async () => {
    const id = /^Outer window is (0x\w+)/m.exec(output)?.[1];
    const bounds = id && (await app.desktop.boundsOf(id));
    return bounds && { id: Number(id), bounds };
  };
  const { id, bounds } = await until('the listener', shown).catch((error: Error) => {
    xev.kill();
    throw error;
  });
  return {
    bounds,
    heard: () =>
      Array.from(output.matchAll(event), ([, change, key, button]) => {
        if (key) return change === 'Release' ? `${key} up` : key;
        return button === '1' ? 'click' : `button ${button}`;
      }),
    hasKeyboard: async () => Number(await app.desktop.run('xdotool', 'getactivewindow')) === id,
    stop: () => xev.kill(),
  };
}

// The server repeats a held key after 660 ms, and then 25 times a second.
const holdRepeating = (app: App, key: string, milliseconds: number) =>
  app.desktop.holdingKey(key, () => sleep(milliseconds));

screenToolScenarios(LinuxApp.start, {
  underWine: false,
  listen,
  holdRepeating,
  // The page's view is the window that has the keyboard.
  holdEscapeOnPage: (app, _label, milliseconds) => holdRepeating(app, 'Escape', milliseconds),
});

// The window manager puts such a program above every window that is merely kept on top.
describe('over a full-screen program that has the keyboard', () => {
  let app: LinuxApp;
  let stage: Stage;
  beforeAll(async () => {
    const spotlight = JSON.stringify({ size: 180, opacity: 60 });
    app = await LinuxApp.start({ stores: { 'config.json': { is_first_start: false, spotlight } } });
    stage = await Stage.set(app, false);
  });
  afterAll(() => app.stop());

  test('the spotlight is seen, and the program keeps every key but the Esc that closes it', async () => {
    const listener = await listen(app);
    try {
      const id = (await app.desktop.run('xdotool', 'search', '--name', '^listener$')).trim();
      await app.desktop.run('wmctrl', '-i', '-r', id, '-b', 'add,fullscreen');
      // White, with a small square at the top left.
      const beneath: View = ({ x, y }) => (x < 100 && y < 100 ? undefined : [255, 255, 255]);
      const pointer = await stage.move({ x: 700, y: 400 });
      await stage.untilShowsWithToolbar(beneath);
      await until('the program to have the keyboard', () => listener.hasKeyboard());
      const heard = () =>
        listener.heard().filter((what) => /^(Next|Prior|Escape)( up)?$/.test(what));

      await app.desktop.key('ctrl+8');
      await stage.untilShowsWithToolbar(veil(pointer, 180, 0.6, beneath));
      await app.desktop.key('Next');
      await until('the key to reach the program', () => heard().includes('Next'));
      // Shift with it, as a hand on a slide show's keys may.
      await app.desktop.key('shift+Escape');
      await app.untilGone('spotlight');
      await stage.untilShowsWithToolbar(beneath);
      await app.desktop.key('Prior');
      await until('the last key', () => heard().includes('Prior up'));
      expect(heard()).toEqual(['Next', 'Next up', 'Prior', 'Prior up']);
      expect(await listener.hasKeyboard()).toBe(true);
    } finally {
      listener.stop();
    }
  });
});
