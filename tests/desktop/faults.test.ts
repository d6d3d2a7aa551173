import { expect, onTestFinished, test } from 'vitest';
import { laterStart } from '../support/app';
import { until } from '../support/wait';
import { LinuxApp, type LinuxAppOptions } from './app';

async function prepare(options: LinuxAppOptions) {
  const app = await LinuxApp.prepare(options);
  onTestFinished(() => app.stop());
  return app;
}

test('a kill in the middle of saves leaves a whole file', async () => {
  const app = await prepare({ stores: laterStart });
  for (let round = 1; round <= 4; round++) {
    await app.launch();
    await (
      await app.page('toolbar')
    ).evaluate(`void (async () => {
      const path = 'config.json';
      await glintpoint.store.call('set', { path, key: 'load', value: 'x'.repeat(3e6) });
      await glintpoint.store.call('set', { path, key: 'round', value: ${round} });
      for (;;) await Promise.all(Array.from({ length: 8 }, () => glintpoint.store.call('save', { path })));
    })()`);
    await until('a save', () => app.store('config.json').round === round);
    app.process.kill('SIGKILL');
    await app.exited();
    await expect.poll(() => app.desktop.processes()).toEqual([]);
    expect(app.store('config.json')).toMatchObject({ is_first_start: false, round });
  }
});

test.each([
  { folder: 'read-only', mount: (path: string) => ['--ro-bind', path, path] },
  // The one page of this file system is taken by the one file in it.
  {
    folder: 'full',
    mount: (path: string) => [
      '--size',
      '4096',
      '--tmpfs',
      path,
      '--file',
      '3',
      `${path}/config.json`,
    ],
  },
])(
  'with a $folder data folder the tools work, a save says that it failed, and the file stays',
  async ({ mount }) => {
    const wrapper: string[] = [];
    const app = await prepare({ stores: laterStart, wrapper });
    const { appData } = app.folders;
    wrapper.push(
      'sh',
      '-c',
      'exec "$@" 3<"$0"',
      `${appData}/config.json`,
      'bwrap',
      '--dev-bind',
      '/',
      '/',
      ...mount(appData),
    );
    await app.launch();
    const page = await app.page('toolbar');

    await page.call('plugin:store|set', { path: 'config.json', key: 'lang', value: 'de' });
    await expect(page.call('plugin:store|save', { path: 'config.json' })).rejects.toThrow(
      'cannot write',
    );
    await app.untilLogged('failed to save config.json');
    expect(await page.call('plugin:store|get', { path: 'config.json', key: 'lang' })).toBe('de');
    expect(await page.call('plugin:fs|read_text_file', { path: `${appData}/config.json` })).toBe(
      '{"is_first_start":false}',
    );

    await app.desktop.key('ctrl+8');
    await app.window('spotlight');
    await app.chooseInTray('quit');
    expect(await app.exited()).toBe(0);
  },
);

test('hotkeys and toggles in rapid disorder leave a program that answers and lets go of the screen', async () => {
  const app = await prepare({ stores: laterStart });
  await app.launch();
  await app.page('canvas');
  const keys =
    'ctrl+1 ctrl+2 ctrl+3 ctrl+7 ctrl+8 ctrl+9 ctrl+0 alt+z alt+r ctrl+z ctrl+space ctrl+alt+z Escape Escape'.split(
      ' ',
    );
  let seed = 20;
  const next = () => (seed = (seed * 48_271) % 2_147_483_647);
  await app.desktop.key(...Array.from({ length: 300 }, () => keys[next() % keys.length]!));

  const toolbar = await app.page('toolbar');
  const covers = ['spotlight', 'magnifier', 'screenzoom', 'canvas', 'whiteboard'];
  await until('every tool to be dismissed', async () => {
    await toolbar.call('close_whiteboard_window');
    await toolbar.call('set_canvas_visible', { visible: false });
    await app.desktop.key('Escape');
    return !(await app.desktop.windows()).some(({ role }) => covers.includes(role));
  });

  app.process.kill('SIGTERM');
  expect(await app.exited()).toBe(0);
  expect(app.log()).not.toContain('panicked');
  expect(app.errors).not.toMatch(/Sanitizer|runtime error|CRITICAL/);
});
