import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it, onTestFinished } from 'vitest';
import { canvasScenarios } from '../scenarios/canvas';
import { clickInToolbar, eventually, Surface, toolbarOf } from '../scenarios/presenter';
import { laterStart } from '../support/app';
import { choosePath } from '../support/dialog';
import { isNear, Picture, type Colour } from '../support/picture';
import { LinuxApp } from './app';

canvasScenarios(LinuxApp.start);

// Under Wine the file dialog over the canvas does not take the keyboard, which `choosePath` needs.
it('inserts nothing from a file that is no picture, and keeps the tool', async () => {
  const app = await LinuxApp.start({ stores: laterStart });
  onTestFinished(() => app.stop());
  const toolbar = await toolbarOf(app);
  await app.desktop.key('ctrl+2');
  const canvas = await Surface.of(app, 'canvas');
  await canvas.untilTool('draw');
  const file = join(app.desktop.folder, 'broken.png');
  writeFileSync(file, 'not a picture');
  await canvas.page.evaluate(`void (console.error = ((error) => (...args) =>
    ((window.failure = String(args[0])), error(...args)))(console.error))`);

  await clickInToolbar(app, 'Image');
  await choosePath(app, file);
  await canvas.page.until(`window.failure?.includes('broken.png')`);
  expect(await canvas.shapes()).toEqual([]);
  await canvas.untilTool('draw');
  await toolbar.until(`JSON.parse(localStorage.toolbar).tool === 'draw'`);
});

describe('the canvas on a second monitor', () => {
  const second = { x: 1920, y: 0, width: 1920, height: 1080 };
  const wallpaper: Colour = [20, 90, 110];
  const inks: [key: string, name: string, colour: Colour][] = [
    ['r', 'red', [224, 49, 49]],
    ['y', 'yellow', [255, 192, 120]],
    ['b', 'blue', [66, 99, 235]],
    ['p', 'violet', [174, 62, 201]],
    ['g', 'green', [9, 146, 104]],
    ['h', 'black', [29, 29, 29]],
    ['w', 'grey', [173, 181, 189]],
    ['t', 'light-violet', [255, 255, 255]],
  ];
  const lineAt = (index: number) => 700 + index * 40;

  let app: LinuxApp;
  let canvas: Surface;

  const inksOnScreen = async () => {
    const screen = (await app.desktop.screenshot()).crop(second);
    return inks.filter(([, , ink], index) => isNear(screen.pixel(200, lineAt(index)), ink)).length;
  };

  beforeAll(async () => {
    app = await LinuxApp.start({ stores: laterStart, monitors: 2 });
    await app.desktop.setBackground(new Picture(8, 8, () => wallpaper));
    await toolbarOf(app);
  });
  afterAll(() => app.stop());

  it('covers the monitor under the pointer, and shows every colour over the desktop', async () => {
    await app.desktop.move({ x: 2500, y: 500 });
    await app.desktop.key('ctrl+2');
    canvas = await Surface.of(app, 'canvas');
    expect(await app.bounds('canvas')).toEqual(second);
    await canvas.untilTool('draw');
    await canvas.draw({ x: 1000, y: 100 });

    for (const [index, [key, name]] of inks.entries()) {
      await canvas.page.key(key);
      await canvas.untilStyle('color', name);
      await canvas.draw({ x: 100, y: lineAt(index) }, { x: 300, y: lineAt(index) });
    }
    await eventually(inksOnScreen).toBe(inks.length);
    expect((await app.desktop.screenshot()).crop(second).pixel(200, 720)).toEqual(wallpaper);
  });

  it('lets clicks through with the mouse tool, and keeps the drawing', async () => {
    await app.desktop.key('ctrl+space');
    await app.untilLogged('快捷键注销成功 Ctrl+Space');
    await app.desktop.key('ctrl+0');
    const countdown = await app.page('countdown');
    await countdown.click({ text: 'Unpin' });
    await countdown.boundsOf({ text: 'Pin' });
    await countdown.click({ text: '5 minutes' });
    await countdown.untilText('05:00');
    await app.desktop.key('ctrl+0');
    await app.untilGone('countdown');
    await eventually(inksOnScreen).toBe(inks.length);

    await app.desktop.key('ctrl+3');
    await app.untilLogged('快捷键注册成功 Ctrl+Space', 2);
    await canvas.untilTool('geo');
    expect((await canvas.draw({ x: 1200, y: 100 })).type).toBe('geo');
  });

  it('comes back empty, and goes on Esc again', async () => {
    await app.desktop.holdingKey('Escape', () => app.untilGone('canvas'));
    await eventually(() => app.bounds('toolbar')).toMatchObject({ width: 140 });
    await app.desktop.key('ctrl+2');
    await (await Surface.of(app, 'canvas')).untilTool('draw');
    await eventually(inksOnScreen).toBe(0);

    // The page never saw the release of the last Escape.
    await canvas.page.key('Escape');
    await app.untilGone('canvas');
  });

  it('gives its hotkeys back when a forced update closes it in the middle of a drawing', async () => {
    const undoBindings = (verb: string) => app.log().split(`快捷键${verb}成功 Ctrl+z`).length;
    await app.desktop.key('ctrl+2');
    await (await Surface.of(app, 'canvas')).untilTool('draw');
    expect(undoBindings('注销')).toBe(undoBindings('注册') - 1);

    await canvas.page.call('open_update_window');
    await (await app.page('update')).call('close_windows');
    await eventually(() => undoBindings('注销')).toBe(undoBindings('注册'));
  });
});
