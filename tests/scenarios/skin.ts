import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, beforeEach, expect, test } from 'vitest';
import type { App } from '../support/app';
import type { Page } from '../support/page';
import { isNear } from '../support/picture';
import { kill } from '../support/processes';
import {
  colours,
  encrypt,
  home,
  untilNoSkin,
  untilOverlayLogged,
  untilSkin,
  upright,
  white,
  writeSkin,
  type Skin,
} from '../support/skin';
import { until } from '../support/wait';

/** One byte more than the overlay reads in a text. */
const tooLong = 'a'.repeat(64 * 1024 + 1);

export interface SkinRun {
  app: App;
  /** A page from which the commands are called. */
  page: Page;
  skin: Skin;
}

/**
 * The skin, from the main program's commands to the pixels. `moreTests` adds one system's own
 * tests; each test begins with the skin upright at `home` and the system pointer set to hidden.
 */
export function skinScenario(
  prepare: () => Promise<App>,
  untilSystemPointer: (run: SkinRun, shows: boolean) => Promise<unknown>,
  moreTests: (run: SkinRun) => void,
) {
  const run = {} as SkinRun;
  const call = (command: string, args = {}) => run.page.call(command, args);

  beforeAll(async () => {
    const app = (run.app = await prepare());
    run.skin = writeSkin(app, 'plain');
    const stored = {
      skin: run.skin,
      size: 200,
      opacity: 1,
      position: tooLong,
      three_tap: 'yes',
      system_cursor_visible: false,
    };
    writeFileSync(join(app.folders.appData, 'cursor.json'), JSON.stringify(stored));
    await app.setBackground(white);
    await app.launch();
    run.page = await app.page('toolbar');
    await run.app.desktop.move(home);
    await untilSkin(app, upright);
  });
  afterAll(() => run.app.stop());

  beforeEach(async () => {
    await call('set_skin', { data: run.skin });
    await call('set_skin_size', { size: 200 });
    await call('set_skin_opacity', { opacity: 1 });
    await call('set_skin_position', { position: 'top-left' });
    await call('set_system_cursor_visible', { visible: false });
    await run.app.desktop.move(home);
    await untilSkin(run.app, upright);
  });

  test('starts from the stored settings, with the default for an unreadable one', () => {
    const bytes = 82 + Buffer.byteLength(run.skin.normal + run.skin.left + run.skin.right) + 8;
    const lines = [
      'Failed to read position from cursor.json: a text length of 65537 bytes',
      'Failed to read three_tap from cursor.json',
      'Named pipe created, signaling ready',
      'Client connected!',
      `Init data serialized: ${bytes} bytes`,
      `Init data written: ${bytes} bytes`,
      'Sent message to client: ChangeSize(200.0)',
    ];
    expect(run.app.log()).toMatch(RegExp(lines.join('.*').replace(/[()]/g, '\\$&'), 's'));
    expect(run.app.overlayLog()).toMatch(
      /^\[\d{4}-\d\d-\d\d\]\[\d\d:\d\d:\d\d\] {2}INFO pellow_cursor: Connected to the server!$/m,
    );
  });

  test('follows the pointer, mirrored for each corner', async () => {
    await run.app.desktop.move({ x: home.x + 57, y: home.y - 31 });
    await untilSkin(run.app, { ...upright, x: 737, y: 429 });
    await run.app.desktop.move(home);
    for (const [position, x, y] of [
      ['top-right', 620, 460],
      ['bottom-left', 680, 440],
      ['bottom-right', 620, 440],
      ['centre', 680, 460],
    ] as const) {
      await call('set_skin_position', { position });
      await untilSkin(run.app, { ...upright, x, y });
    }
  });

  test('takes a size and an opacity, and outlives absurd ones', async () => {
    for (const size of [1e300, -5, 100.9]) {
      await call('set_skin_size', { size });
      await untilOverlayLogged(run.app, `Resized(PhysicalSize { width: ${sideOf(size)},`);
    }
    const small = { x: 690, y: 480, width: 50, height: 50 };
    await untilSkin(run.app, small);
    await call('set_skin_opacity', { opacity: 0.4 });
    await untilSkin(run.app, small, [153, 153, 255]);
  });

  test('refuses a text that is too long for the overlay, which keeps its pipe', async () => {
    const refusal = 'the overlay cannot take this message: a text length of 65537 bytes';
    await expect(call('set_skin_position', { position: tooLong })).rejects.toThrow(refusal);
    await expect(call('set_skin', { data: { ...run.skin, left: tooLong } })).rejects.toThrow(
      refusal,
    );
    await call('set_skin_position', { position: 'top-right' });
    await untilSkin(run.app, { ...upright, x: 620, y: 460 });
  });

  test('shows the image of the held button while the click effect is on', async () => {
    for (const button of ['left', 'right'] as const) {
      await run.app.desktop.press(button);
      await untilSkin(run.app, upright, colours[button]);
      await run.app.desktop.release(button);
      await untilSkin(run.app, upright);
    }
    // The new opacity tells a frame drawn after the press from the one before it.
    await call('set_cursor_click_effect', { enabled: false });
    await run.app.desktop.press();
    await call('set_skin_opacity', { opacity: 0.4 });
    await untilSkin(run.app, upright, [153, 153, 255]);
    await run.app.desktop.release();
    await call('set_cursor_click_effect', { enabled: true });
  });

  test('lets clicks through', async () => {
    const { app } = run;
    await app.desktop.move({ x: 12, y: 12 });
    await app.desktop.untilScreen('the skin over the tray icon', (screen) =>
      isNear(screen.pixel(4, 4), colours.normal),
    );
    await app.clickTrayIcon('right');
    await app.untilMenu();
    await app.closeMenu();
  });

  test('goes and comes with the hotkey and the triple click, but not with a move', async () => {
    await call('set_skin_three_tap', { enabled: true });
    await untilOverlayLogged(run.app, 'SetThreeTap: true');
    await run.app.desktop.click(home, 'left', 3);
    await untilNoSkin(run.app);
    await run.app.desktop.move({ x: home.x + 10, y: home.y });
    await run.app.desktop.key('ctrl+alt+z');
    await untilOverlayLogged(run.app, 'ToggleVisible: true');
    await untilSkin(run.app, { ...upright, x: upright.x + 10 });
    await run.app.desktop.key('ctrl+alt+z');
    await untilNoSkin(run.app);
    await run.app.desktop.click(home, 'left', 3);
    await untilSkin(run.app, upright);
    await call('set_skin_three_tap', { enabled: false });
  });

  test('reads an encrypted skin from the ".png" that stands for its ".webp"', async () => {
    await call('set_skin');
    await untilNoSkin(run.app);
    const skin = writeSkin(run.app, 'sealed', encrypt);
    const normal = skin.normal.replace(/png$/, 'webp');
    await call('set_skin', { data: { ...skin, normal, encrypted: true } });
    await untilSkin(run.app, upright);
  });

  test('logs a damaged image and does without it', async () => {
    const flipped = (image: Buffer) => encrypt(image).map((byte, at) => (at === 40 ? ~byte : byte));
    const errors = () => run.app.overlayLog().match(/ERROR pellow_cursor: normal bitmap error/g);
    for (const data of [
      { ...writeSkin(run.app, 'flipped', (image) => Buffer.from(flipped(image))), encrypted: true },
      { ...writeSkin(run.app, 'stub', (image) => image.subarray(0, 20)), encrypted: true },
      writeSkin(run.app, 'noise', encrypt),
      { ...run.skin, normal: `${run.skin.normal}.missing` },
    ]) {
      const before = errors()?.length;
      await call('set_skin', { data });
      await until('the error in the log', () => errors()?.length !== before);
      await untilNoSkin(run.app);
    }

    await call('set_skin', { data: { ...run.skin, left: `${run.skin.left}.missing` } });
    await run.app.desktop.press();
    await call('set_skin_opacity', { opacity: 0.4 });
    await untilSkin(run.app, upright, [153, 153, 255]);
    await run.app.desktop.release();
  });

  test('hides the system pointer only while the skin stands in for it', async () => {
    const set = (command: string, key: string, ...values: unknown[]) =>
      values.map((value) => () => run.page.call(command, { [key]: value }));
    const toggle = () => run.app.desktop.key('ctrl+alt+z');

    await untilSystemPointer(run, false);
    for (const [spoil, mend] of [
      set('set_system_cursor_visible', 'visible', true, false),
      set('set_skin', 'data', null, run.skin),
      set('set_skin', 'data', { ...run.skin, normal: '/missing.png' }, run.skin),
      set('set_skin_size', 'size', 0, 200),
      set('set_skin_opacity', 'opacity', 0, 1),
      [toggle, toggle],
    ]) {
      await spoil!();
      await untilSystemPointer(run, true);
      await mend!();
      await untilSystemPointer(run, false);
    }
  });

  moreTests(run);

  test('ends with a killed main program, and its own end harms nothing', async () => {
    const { app } = run;
    const running = (name: string) =>
      app.desktop.processes().filter(({ program }) => program.includes(name));
    const killAndWait = async (name: string) => {
      expect(running('pellow-cursor')).toHaveLength(1);
      running(name).forEach(({ pid }) => kill(pid));
      await until('the overlay program to end', () => running('pellow-cursor').length === 0);
      await untilNoSkin(app);
    };

    await untilSystemPointer(run, false);
    await killAndWait('pellow-desktop');
    expect(app.overlayLog()).toContain('Server has disconnected.');
    await untilSystemPointer(run, true);

    await app.launch();
    await untilSkin(app, upright);
    await untilSystemPointer(run, false);
    await killAndWait('pellow-cursor');
    await untilSystemPointer(run, true);
    await app.desktop.key('ctrl+alt+z');
    await app.untilLogged('Failed to send message to client: Error { code: ');
  });
}

const sideOf = (size: number) => Math.min(Math.max(Math.trunc(size), 1), 2048);
