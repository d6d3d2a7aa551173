import { spawn } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, test } from 'vitest';
import { skinScenario, type SkinRun } from '../scenarios/skin';
import { skinPipeScenario } from '../scenarios/skin-pipe';
import { laterStart } from '../support/app';
import { kill } from '../support/processes';
import {
  colours,
  home,
  untilNoSkin,
  untilOverlayLogged,
  untilSkin,
  upright,
  writeWebpSkin,
} from '../support/skin';
import { until } from '../support/wait';
import { binFolder, WindowsApp } from './app';
import { equipment, wineCommand } from './wine';

const prepare = () =>
  WindowsApp.prepare({ stores: laterStart, env: { WINEDEBUG: '-all,trace+cursor' } });

/**
 * Wine neither replaces the system's shapes nor reloads the user's, but it traces the cursor files
 * that are loaded: the transparent one to hide the pointer, and the standard ones to restore it.
 */
function untilSystemPointer({ app }: SkinRun, shows: boolean) {
  const lastLoaded = () => app.errors.match(/aero_link\.cur|pellow_nocursor\.cur/g)?.at(-1);
  return until(
    `the system pointer to ${shows ? 'show' : 'go'}`,
    () => lastLoaded() === (shows ? 'aero_link.cur' : 'pellow_nocursor.cur'),
  );
}

function windowsTests(run: SkinRun) {
  test('writes the transparent cursor anew when its file holds other bytes', async () => {
    const { wine } = run.app as WindowsApp;
    const folder = (await wine.run('cmd', '/c', 'echo %TEMP%')).trim();
    const file = join((await wine.run('winepath', folder)).trim(), 'pellow_nocursor.cur');
    await untilSystemPointer(run, false);
    await run.page.call('set_system_cursor_visible', { visible: true });
    await untilSystemPointer(run, true);

    writeFileSync(file, 'not a cursor');
    await run.page.call('set_system_cursor_visible', { visible: false });
    await untilSystemPointer(run, false);
    const header = [
      '0000 0200 0100 20 20 02 00 0000 0000 30010000 16000000',
      '28000000 20000000 40000000 0100 0100 00000000 80000000 00000000 00000000 02000000 00000000',
    ];
    expect(readFileSync(file, 'hex')).toBe(
      header.join('').replaceAll(' ', '') + '00'.repeat(8 + 128) + 'ff'.repeat(128),
    );
    expect(run.app.overlayLog()).not.toMatch(/ERROR system_cursor: .*(nocursor|transparent)/);
  });

  test('leaves the system pointer where the system cannot decode a WebP skin', async () => {
    await untilSystemPointer(run, false);
    await run.page.call('set_skin', { data: await writeWebpSkin(run.app) });
    await untilNoSkin(run.app);
    await untilSystemPointer(run, true);
  });

  test('counts a triple click by when its clicks came, however late they are handed on', async () => {
    const switchedOn = () => run.app.overlayLog().split('SetThreeTap: true').length;
    const before = switchedOn();
    await run.page.call('set_skin_three_tap', { enabled: true });
    await until('the triple click to be switched on', () => switchedOn() > before);
    // Each click is stamped 100 ms after the one before, and sent 400 ms after it.
    await (run.app as WindowsApp).wine.run(equipment('late_clicks.exe'), 100, 400);
    await untilNoSkin(run.app);
    await run.app.desktop.click(home, 'left', 3);
    await untilSkin(run.app, upright);
    await run.page.call('set_skin_three_tap', { enabled: false });
  });

  test('lets go of the held button on a move where its hook missed the release', async () => {
    const { app } = run;
    const { wine } = app as WindowsApp;
    const isDown = async () => (await wine.run(equipment('buttons_down.exe'))).trim() === 'down';
    await wine.run(equipment('left_button.exe'), 'down');
    await untilSkin(app, upright, colours.left);
    await app.desktop.move({ x: home.x + 10, y: home.y });
    await untilSkin(app, { ...upright, x: upright.x + 10 }, colours.left);

    // The system skips a hook that does not answer in time, as a stopped program's does not.
    const [overlay] = app.desktop
      .processes()
      .filter(({ program }) => program.includes('pellow-cursor'));
    kill(overlay!.pid, 'SIGSTOP');
    try {
      await wine.run(equipment('left_button.exe'), 'up');
      await until('the system to take the release', async () => !(await isDown()));
    } finally {
      kill(overlay!.pid, 'SIGCONT');
    }
    await app.desktop.move(home);
    await untilSkin(app, upright);
  });

  test("logs a missing image with the system's code", async () => {
    await run.page.call('set_skin', { data: { ...run.skin, right: 'C:\\missing.png' } });
    await untilOverlayLogged(run.app, 'right bitmap error: Error { code: HRESULT(0x80070002), ');
  });
}

describe('the skin', () => {
  skinScenario(prepare, untilSystemPointer, windowsTests);
});

describe('the overlay program', () => {
  skinPipeScenario(async () => {
    const app = await prepare();
    const start = (program: string) =>
      spawn(...wineCommand([join(binFolder, '..', `${program}.exe`)]), { env: app.wine.env });
    return { app, start };
  });
});
