import { spawnSync } from 'node:child_process';
import { once } from 'node:events';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { afterAll, beforeAll, describe, expect, onTestFinished, test } from 'vitest';
import { laterStart } from '../support/app';
import { centreOf } from '../support/picture';
import { kill } from '../support/processes';
import { openSettings, untilSettings } from '../support/settings-window';
import { until } from '../support/wait';
import { binFolder, LinuxApp, type LinuxAppOptions } from './app';

const logLimit = 40_000;
const logFile = (app: LinuxApp) => join(app.folders.localData, 'logs', 'glintpoint.log');
const copies = (app: LinuxApp) => app.desktop.processes('pellow-desktop').map(({ pid }) => pid);

function write(path: string, content: string, mode?: number) {
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, content, { mode });
}

async function prepare(options: LinuxAppOptions) {
  const app = await LinuxApp.prepare(options);
  onTestFinished(() => app.stop());
  return app;
}

const untilFocused = (app: LinuxApp, label: string) =>
  until(`the focus on ${label}`, async () => (await app.desktop.focusedWindow())?.role === label);

async function closeSettings(app: LinuxApp) {
  await untilFocused(app, 'settings');
  await app.desktop.key('alt+F4');
  await app.untilGone('settings');
}

describe('from the first start to Quit', () => {
  let app: LinuxApp;
  let openedLinks: string;

  beforeAll(async () => {
    app = await LinuxApp.prepare();
    const { folder, env } = app.desktop;
    openedLinks = join(folder, 'opened-links');
    write(openedLinks, '');
    write(join(folder, 'bin/xdg-open'), `#!/bin/sh\necho "$1" >>${openedLinks}\n`, 0o755);
    env.PATH = `${join(folder, 'bin')}:${env.PATH}`;
    await app.launch();
  });
  afterAll(() => app.stop());

  test('the settings open in the middle of the screen, with a page of the program', async () => {
    const page = await untilSettings(app);
    expect(await app.window('settings')).toEqual({ x: 480, y: 220, width: 960, height: 640 });
    await untilFocused(app, 'settings');
    expect(await page.evaluate('[location.href, innerWidth, innerHeight]')).toEqual([
      'glintpoint://localhost/settings/mouseskin',
      960,
      640,
    ]);
    expect(
      await page.evaluate(
        `fetch('/settings').then((r) => r.headers.get('content-security-policy'))`,
      ),
    ).toContain("script-src 'self'");
  });

  test('the log tells the start in order', async () => {
    await app.untilLogged('os: ');
    const lines = app.log().trimEnd().split('\n');
    for (const line of lines)
      expect(line).toMatch(/^\[\d{4}-\d\d-\d\d]\[\d\d:\d\d:\d\d]\[[A-Z]+]\[/);
    expect(app.log()).toMatch(
      new RegExp(
        [
          String.raw`\[INFO]\[pellow_desktop_lib::tray] Tray language: en\n`,
          String.raw`Pipe ready, launching cursor process \(topcursor=false\)\n`,
          'pellow-cursor started\n',
          'set_canvas_visible: false\n',
          String.raw`\[INFO]\[pellow_desktop_lib] 启动成功\n`,
          String.raw`\[INFO]\[pellow_desktop_lib] os: \w+.* \d+\.\d+`,
        ].join('.*'),
        's',
      ),
    );
    expect(app.log()).not.toMatch(/\[DEBUG]|\[WARN]|panicked/);
  });

  test('a click on the tray icon restores minimised settings, and opens closed ones', async () => {
    await (await untilSettings(app)).call('plugin:window|minimize');
    await app.untilGone('settings');
    await app.clickTrayIcon('left');
    expect(await app.window('settings')).toMatchObject({ x: 480, y: 220 });

    await closeSettings(app);
    await app.clickTrayIcon('left');
    await closeSettings(app);
  });

  test('the tray menu is worked with the mouse', async () => {
    await app.clickTrayIcon('right');
    const menu = await app.untilMenu();
    await app.desktop.click({ x: centreOf(menu).x, y: menu.y + 16 });
    await closeSettings(app);
  });

  test('a second start opens the settings of the first, and ends', async () => {
    expect(await once(app.spawn(), 'exit')).toEqual([0, null]);
    await untilSettings(app);
    expect(copies(app)).toEqual([app.process.pid]);
    expect(app.log().match(/启动成功/g)).toHaveLength(1);
  });

  test('a call that is unknown or not granted is answered with an error', async () => {
    const page = await untilSettings(app);
    await expect(page.call('no_such_command')).rejects.toThrow('Command no_such_command not found');
    await expect(page.call('plugin:window|destroy')).rejects.toThrow(
      'Command plugin:window|destroy not allowed by ACL',
    );
  });

  test('a page stays on its origin, and only links reach the system', async () => {
    const page = await untilSettings(app);
    await page.evaluate(`(window.stayed = true, location.href = 'asset://localhost/etc/passwd')`);
    await app.untilLogged('settings: refused to navigate to "asset://localhost/etc/passwd"');
    // The development server's origin is taken only by the build made for it.
    await page.evaluate(`void location.assign('http://localhost:1420/')`);
    await app.untilLogged('settings: refused to navigate to "http://localhost:1420/"');

    await expect(page.call('plugin:shell|open', { path: '/bin/sh' })).rejects.toThrow('not a web');
    await page.evaluate(`void window.open('https://example.invalid/a?b=$(c)')`);
    await expect
      .poll(() => readFileSync(openedLinks, 'utf8'))
      .toBe('https://example.invalid/a?b=$(c)\n');
    expect(await page.evaluate('window.stayed')).toBe(true);
  });

  test('a message that does not come through the bridge is refused', async () => {
    const forged = JSON.stringify({ key: '', id: '1', command: 'plugin:process|exit', args: {} });
    const page = await untilSettings(app);
    await page.evaluate(`webkit.messageHandlers.host.postMessage(${JSON.stringify(forged)})`);
    await app.untilLogged('settings: refused a call');
    expect(app.process.exitCode).toBeNull();
  });

  test('a hidden page keeps its pace, and hears of the storage that another page writes', async () => {
    const [settings, canvas] = [await untilSettings(app), await app.page('canvas')];
    await canvas.evaluate(`addEventListener('storage', (e) => (window['heard ' + e.key] = true))`);
    await settings.evaluate(`localStorage.setItem('note', 'kept')`);
    await canvas.until(`window['heard note']`);

    // At the one tick a second of a throttled page, these would outlast the wait.
    await canvas.evaluate(`window.ticks = 0, window.ticker = setInterval(() => ticks++, 5)`);
    await canvas.until('ticks > 100 && (clearInterval(ticker), true)');
  });

  test('start with the system writes and removes its entry', async () => {
    const page = await untilSettings(app);
    const entry = join(app.desktop.env.XDG_CONFIG_HOME!, 'autostart/glintpoint.desktop');
    await page.call('plugin:autostart|enable');
    expect(readFileSync(entry, 'utf8')).toContain(`Exec="${join(binFolder, 'pellow-desktop')}"\n`);
    expect(await page.call('plugin:autostart|is_enabled')).toBe(true);
    await page.call('plugin:autostart|disable');
    expect(existsSync(entry)).toBe(false);
    expect(await page.call('plugin:autostart|is_enabled')).toBe(false);
  });

  test('pages whose process has crashed are loaded again', async () => {
    await app.crashPages();
    for (const label of ['settings', 'toolbar', 'canvas']) {
      await app.untilLogged(`${label}: the page's process ended`);
      expect(await (await app.page(label)).call('plugin:app|version')).toMatch(/^\d+\./);
    }
  });

  test('Quit ends every process, and the next start opens no settings', async () => {
    await app.chooseInTray('quit');
    expect(await app.exited()).toBe(0);
    expect(app.log()).toContain('============== Quit App ==============');
    await expect.poll(() => app.desktop.processes()).toEqual([]);
    expect(app.errors).not.toMatch(/CRITICAL/);

    await app.launch();
    const toolbar = await app.page('toolbar');
    expect(await toolbar.evaluate(`localStorage.getItem('note')`)).toBe('kept');
    expect(await app.bounds('settings')).toBeUndefined();
  });
});

test('a restart and a termination request keep what was not yet saved', async () => {
  const app = await prepare({ stores: laterStart });
  const unsaved = (key: string) => ({ path: 'config.json', key, value: 1, autoSave: true });
  await app.launch();
  const page = await openSettings(app);
  // In one go, so that no automatic save comes between. The restart may end the view before the
  // answer comes back; the program's exit shows that it ran.
  await page
    .evaluate(
      `void (glintpoint.store.call('set', ${JSON.stringify(unsaved('before restart'))}),
        glintpoint.process.call('restart'))`,
    )
    .catch((error: Error) => {
      if (error.message !== 'the view has gone') throw error;
    });
  expect(await app.exited()).toBe(0);
  await app.untilLogged('启动成功', 2);
  expect(copies(app)).toHaveLength(1);

  await (await app.page('toolbar')).call('plugin:store|set', unsaved('before termination'));
  kill(copies(app)[0]!, 'SIGTERM');
  await expect.poll(() => app.desktop.processes()).toEqual([]);
  expect(app.store('config.json')).toMatchObject({ 'before restart': 1, 'before termination': 1 });
});

test('damaged stores, a full log and a missing session bus do not stop the start', async () => {
  const damaged = '{"lang": "zh", ';
  const app = await prepare({
    stores: { 'config.json': damaged, 'toolbar.json': { visible: 'no', direction: 7 } },
    env: { DBUS_SESSION_BUS_ADDRESS: 'unix:path=/nonexistent' },
  });
  const fullLog = 'x'.repeat(logLimit);
  write(logFile(app), fullLog);
  await app.launch();
  await app.window('toolbar');
  expect(app.log().startsWith(fullLog)).toBe(true);
  expect(app.log()).toContain('config.json.damaged');
  expect(readFileSync(join(app.folders.appData, 'config.json.damaged'), 'utf8')).toBe(damaged);

  app.process.kill('SIGINT');
  expect(await app.exited()).toBe(0);
  write(logFile(app), `${fullLog}x`);
  await app.launch();
  expect(app.log()).not.toContain('xxx');
});

test('without a display the program says so and fails', () => {
  const { status, stderr } = spawnSync(join(binFolder, 'pellow-desktop'), { env: {} });
  expect(status).toBe(1);
  expect(String(stderr)).toContain('cannot open a display');
});
