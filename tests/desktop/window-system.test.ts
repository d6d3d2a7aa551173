import { spawn } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, test } from 'vitest';
import { laterStart } from '../support/app';
import type { Page } from '../support/page';
import { centreOf } from '../support/picture';
import { until } from '../support/wait';
import { LinuxApp } from './app';

// What the X11 backend has to win from GTK and the window manager. At scale 2, GTK by itself can
// express no odd position or size.
let app: LinuxApp;
let toolbar: Page;

beforeAll(async () => {
  const whiteboard_window = { x: 100, y: 60, width: 480, height: 270 };
  const config = { ...laterStart['config.json'], whiteboard_window };
  app = await LinuxApp.start({ scale: 2, stores: { 'config.json': config } });
  toolbar = await app.page('toolbar');
});
afterAll(() => app.stop());

const screen = { x: 0, y: 0, width: 1920, height: 1080 };
const focus = async () => (await app.desktop.focusedWindow())?.role;

/** The program's windows and the desktop's panel, the topmost first. */
async function stack() {
  const names = (await app.desktop.windows()).map(({ role, instance }) => role || instance);
  return names.filter((name) =>
    ['dialog', 'toolbar', 'canvas', 'whiteboard', 'panel'].includes(name),
  );
}

test('a drag moves a window by exact pixels, and leaves the page with no button held', async () => {
  await toolbar.evaluate(`['mousedown', 'mouseup'].forEach((type) =>
    addEventListener(type, (event) => (window.held = event.buttons), true))`);
  const before = await app.window('toolbar');
  const grip = centreOf(before);
  await app.desktop.drag(grip, { x: grip.x - 39, y: grip.y - 101 }, () =>
    expect
      .poll(() => app.bounds('toolbar'))
      .toEqual({ ...before, x: before.x - 39, y: before.y - 101 }),
  );
  await toolbar.until('held === 0');
});

test('a double click gets through a region that drags the window', async () => {
  for (const width of [1600, 280]) {
    const bounds = await app.window('toolbar');
    const button = centreOf(await toolbar.boundsOf('#floating-button'));
    await app.desktop.click({ x: bounds.x + button.x * 2, y: bounds.y + button.y * 2 }, 'left', 2);
    await expect.poll(() => app.bounds('toolbar')).toMatchObject({ width });
    await toolbar.until(`innerWidth === ${width / 2}`);
  }
});

test('a window that is hidden and shown at once keeps its bounds, layer and focus', async () => {
  await toolbar.evaluate(`(async () => {
    for (const visible of [true, false, true, false, true])
      await glintpoint.core.call('set_canvas_visible', { visible });
  })()`);
  await expect.poll(() => app.bounds('canvas')).toEqual(screen);
  await expect.poll(focus).toBe('canvas');
  await expect.poll(stack).toEqual(['toolbar', 'canvas', 'panel']);
  const { id } = await app.desktop.window('canvas');
  const state = await app.desktop.run('xprop', '-id', id, '_NET_WM_STATE');
  expect(state).toContain('ABOVE');
  expect(state).toContain('SKIP_TASKBAR');

  await toolbar.call('set_canvas_visible', { visible: false });
  await app.untilGone('canvas');
});

test('the program shapes a resize while it is dragged, and full screen gives it back', async () => {
  await toolbar.call('open_whiteboard_window');
  const board = await app.page('whiteboard');
  await board.boundsOf('.tl-container');
  await board.call('set_whiteboard_aspect_lock', { locked: true });
  const widened = { x: 200, y: 64, width: 1161, height: 653 };
  await app.desktop.drag({ x: 1157, y: 320 }, { x: 1358, y: 320 }, () =>
    expect.poll(() => app.bounds('whiteboard')).toEqual(widened),
  );

  await board.call('set_whiteboard_fullscreen', { fullscreen: true });
  await expect.poll(() => app.bounds('whiteboard')).toEqual(screen);
  await expect.poll(stack).toEqual(['toolbar', 'whiteboard', 'panel']);

  const answer = board.call('plugin:dialog|confirm', { message: 'Go on?' });
  await expect.poll(focus).toBe('dialog');
  expect((await stack())[0]).toBe('dialog');
  await app.desktop.key('Escape');
  expect(await answer).toBe(false);

  await board.call('set_whiteboard_fullscreen', { fullscreen: false });
  await expect.poll(() => app.bounds('whiteboard')).toEqual(widened);
  await toolbar.call('close_whiteboard_window');
  await app.untilGone('whiteboard');
});

test('a file dialog gives the chosen path, and the pages are served meanwhile', async () => {
  const file = join(app.desktop.folder, 'Picture.PNG');
  writeFileSync(file, '');
  const filters = [{ name: 'Images', extensions: ['png'] }];
  const answer = toolbar.call('plugin:dialog|open', { filters });
  await expect.poll(focus).toBe('dialog');
  expect(await toolbar.call('plugin:window|is_visible')).toBe(true);
  await app.desktop.key('ctrl+l');
  await app.desktop.type(file);
  await app.desktop.key('Return');
  expect(await answer).toBe(file);
});

test('a notification reaches the session bus as plain text', async () => {
  let heard = '';
  const monitor = spawn('dbus-monitor', ['member=Notify'], { env: app.desktop.env });
  monitor.stdout.on('data', (text) => (heard += text));
  await until('the monitor to listen', () => heard.includes('NameLost'));
  await toolbar.call('plugin:notification|notify', { title: 'Saved', body: 'a <b> & c' });
  await expect.poll(() => heard).toMatch(/"Saved"\s+string "a &lt;b&gt; &amp; c"/);
});

test.each([
  ['the modifier comes up first', 'keydown ctrl keydown 3 keyup ctrl keyup 3'],
  ['the key repeats', 'keydown ctrl keydown 3 sleep 1 keyup ctrl sleep 0.2 keyup 3'],
  ['Caps Lock and Num Lock are on', 'key Caps_Lock Num_Lock ctrl+3 Caps_Lock Num_Lock'],
])('a hotkey fires once when %s', async (_, input) => {
  const uses = (tool: string) => app.log().split(`switchTool: hotkey_tool_${tool}`).length - 1;
  const [rectangles, arrows] = [uses('rectangle'), uses('arrow')];
  await app.desktop.run('xdotool', ...input.split(' '));
  await expect.poll(() => uses('rectangle')).toBeGreaterThan(rectangles);
  // A second hotkey marks the point by which a repeat would have come.
  await app.desktop.key('ctrl+4');
  await expect.poll(() => uses('arrow')).toBe(arrows + 1);
  expect(uses('rectangle')).toBe(rectangles + 1);
});

test('a termination request ends the program from under the question whether to replace', async () => {
  const file = join(app.desktop.folder, 'taken.png');
  writeFileSync(file, 'kept');
  await app.desktop.key('ctrl+2');
  await expect.poll(focus).toBe('canvas');
  await app.desktop.key('ctrl+s');
  await expect.poll(focus).toBe('dialog');
  await app.desktop.key('ctrl+a');
  await app.desktop.type(file);
  await app.desktop.key('Return');
  await expect.poll(focus).toBe('');

  app.process.kill('SIGTERM');
  expect(await app.exited()).toBe(0);
  expect(readFileSync(file, 'utf8')).toBe('kept');
});
