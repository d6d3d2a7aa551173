import { spawn } from 'node:child_process';
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, test } from 'vitest';
import { skinScenario, type SkinRun } from '../scenarios/skin';
import { skinPipeScenario } from '../scenarios/skin-pipe';
import { laterStart } from '../support/app';
import { centreOf, isNear } from '../support/picture';
import { home, untilOverlayLogged, untilSkin, upright, writeWebpSkin } from '../support/skin';
import { binFolder, LinuxApp } from './app';

const prepare = () => LinuxApp.prepare({ stores: laterStart });

/** The system pointer is the only black thing near `home`. */
function untilSystemPointer({ app }: SkinRun, shows: boolean) {
  return app.desktop.untilScreen(`the system pointer to ${shows ? 'show' : 'go'}`, (screen) => {
    const box = screen.crop({ ...home, width: 16, height: 16 });
    return box.count((colour) => isNear(colour, [0, 0, 0], 40)) > 0 === shows;
  });
}

function linuxTests(run: SkinRun) {
  test('keeps its socket for its owner', () => {
    const socket = join(run.app.desktop.env.XDG_RUNTIME_DIR!, 'pellow_cursor');
    expect(statSync(socket).mode & 0o777).toBe(0o600);
  });

  test('shows a WebP skin', async () => {
    await run.page.call('set_skin', { data: { ...(await writeWebpSkin(run.app)), offset_x: 0 } });
    await untilSkin(run.app, { ...upright, x: home.x });
  });

  test('goes where a program hides the resting pointer, unless it is always visible', async () => {
    const { app, page } = run;
    const middle = centreOf(await app.window('toolbar'));
    await page.evaluate(`void document.head.insertAdjacentHTML('beforeend',
      '<style>* { cursor: none !important }</style>')`);
    await app.desktop.move(middle);
    await app.untilGone('cursor');
    await untilOverlayLogged(
      app,
      'cursor info: CURSORINFO { cbSize: 24, flags: CURSORINFO_FLAGS(0)',
    );

    await page.call('set_skin_always_visible', { visible: true });
    await untilOverlayLogged(app, 'SetAlwaysVisible: true');
    await app.desktop.move({ ...middle, x: middle.x + 2 });
    await app.window('cursor');
    await page.call('set_skin_always_visible', { visible: false });
    await app.untilGone('cursor');

    await page.call('set_toolbar_visible', { visible: false });
    await app.window('cursor');
  });
}

describe('the skin', () => {
  skinScenario(prepare, untilSystemPointer, linuxTests);
});

describe('the overlay program', () => {
  skinPipeScenario(async () => {
    const app = await prepare();
    const start = (program: string) =>
      spawn(join(binFolder, '..', program), { env: app.desktop.env });
    return { app, start };
  });
});
