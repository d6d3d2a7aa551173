import { once } from 'node:events';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, test } from 'vitest';
import { run } from '../support/processes';
import { binFolder, WindowsApp } from './app';
import { windowsPath } from './wine';

let app: WindowsApp;
const copies = () => app.desktop.processes('pellow-desktop.exe');

beforeAll(async () => {
  app = await WindowsApp.prepare({ stores: { 'toolbar.json': '{"cut": ' } });
  const version = 'HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion';
  await app.wine.setValue(version, 'CurrentBuildNumber', '22631');
  await app.wine.setValue(version, 'ProductName', 'Windows 10 Pro');
  await app.launch();
});
afterAll(() => app.stop());

async function closeSettings() {
  await (await app.page('settings')).click({ text: 'Close' });
  await app.untilGone('settings');
}

test.each(['pellow-desktop', 'pellow-cursor', 'pellow-topcursor'])(
  '%s opens no console and needs only libraries of Windows',
  async (name) => {
    const program = join(binFolder, `${name}.exe`);
    const headers = await run('x86_64-w64-mingw32-objdump', ['-p', program]);
    expect(headers).toContain('(Windows GUI)');
    const own =
      /^(advapi32|api-ms-win-.*|comctl32|d2d1|dwmapi|gdi32|kernel32|msvcrt|ole32|shcore|shell32|shlwapi|user32|winhttp|ws2_32)$/i;
    expect(
      Array.from(headers.matchAll(/DLL Name: (.*)\.dll/gi), ([, library]) => library!).filter(
        (library) => !own.test(library),
      ),
    ).toEqual([]);
    expect(readFileSync(program, 'latin1')).toMatch(
      new RegExp(`uiAccess="${name === 'pellow-topcursor'}"[^]*PerMonitorV2`),
    );
  },
);

test('the first start opens the settings, keeps its stores and names the system', async () => {
  expect(await app.window('settings')).toEqual({ x: 480, y: 220, width: 960, height: 640 });
  await app.untilLogged('[INFO][pellow_desktop_lib] os: Windows 11 Pro 22631\n');
  await expect.poll(() => app.store('config.json')).toEqual({ is_first_start: false });
  expect(readFileSync(join(app.folders.appData, 'toolbar.json.damaged'), 'utf8')).toBe('{"cut": ');
});

test('the tray icon restores minimised settings, and its menu opens closed ones', async () => {
  await (await app.page('settings')).click({ text: 'Minimize' });
  await app.untilGone('settings');
  await app.clickTrayIcon('left');
  await expect.poll(() => app.bounds('settings')).toMatchObject({ x: 480, y: 220, width: 960 });

  await closeSettings();
  await app.chooseInTray('settings');
  await closeSettings();
});

test('a second start is handed to the first', async () => {
  expect(await once(app.spawn(), 'exit')).toEqual([0, null]);
  await app.window('settings');
  expect(copies()).toHaveLength(1);
});

test('start with the system writes and removes its entry', async () => {
  const page = await app.page('settings');
  await page.call('plugin:autostart|enable');
  expect(
    await app.wine.run('reg', 'query', 'HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run'),
  ).toContain(`"${windowsPath(join(binFolder, 'pellow-desktop.exe'))}"`);
  expect(await page.call('plugin:autostart|is_enabled')).toBe(true);
  await page.call('plugin:autostart|disable');
  expect(await page.call('plugin:autostart|is_enabled')).toBe(false);
});

test('Quit ends both programs', async () => {
  await app.untilLogged('Client connected!');
  await app.chooseInTray('quit');
  expect(await app.exited()).toBe(0);
  expect(app.log()).toContain('============== Quit App ==============');
  await expect.poll(() => app.desktop.processes('pellow-cursor.exe')).toEqual([]);
});

test('a restart is not taken for a second start, and keeps what was not yet saved', async () => {
  await app.launch();
  await app.untilLogged('Client connected!', 2);
  await (
    await app.page('toolbar')
  ).evaluate(`void setTimeout(() => {
    glintpoint.store.call('set', { path: 'config.json', key: 'note', value: '鼠', autoSave: true });
    glintpoint.process.call('restart');
  })`);
  expect(await app.exited()).toBe(0);
  await app.untilLogged('Client connected!', 3);
  expect(app.store('config.json')).toMatchObject({ note: '鼠' });
  expect(copies()).toHaveLength(1);
  expect(await app.bounds('settings')).toBeUndefined();
});
