import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { eventually, Surface, toolbarOf } from '../scenarios/presenter';
import { whiteboardScenarios } from '../scenarios/whiteboard';
import { laterStart } from '../support/app';
import { choosePath } from '../support/dialog';
import { LinuxApp } from './app';

whiteboardScenarios(LinuxApp.start);

describe("the whiteboard's window", () => {
  let app: LinuxApp;
  let board: Surface;

  beforeAll(async () => {
    app = await LinuxApp.start({ stores: laterStart });
    const toolbar = await toolbarOf(app);
    await toolbar.evaluate(
      `localStorage.setItem('whiteboard.background', '"pattern_cartesian_double"')`,
    );
    await app.desktop.key('ctrl+9');
    board = await Surface.of(app, 'whiteboard');
    await board.page.until('innerHeight === 540');
    await board.untilTool('draw');
  });
  afterAll(() => app.stop());

  it('says so when a save fails, and stays as it was', async () => {
    const stroke = await board.draw({ x: 100, y: 100 });
    await board.page.click({ text: 'Save' });
    await choosePath(app, '/proc/sys/vm');
    const { id } = await app.desktop.window('The whiteboard could not be saved');
    await eventually(() => app.desktop.focusedWindow()).toMatchObject({ id });
    await app.desktop.key('Return');
    await board.page.boundsOf('[aria-label=Save]:not([aria-disabled=true])');
    expect(await board.shapes()).toEqual([stroke]);
  });

  it('moves by its title bar and keeps 16:9 while an edge is dragged', async () => {
    const reaches = (bounds: object) => () =>
      eventually(() => app.bounds('whiteboard')).toMatchObject(bounds);
    await app.desktop.drag({ x: 900, y: 238 }, { x: 700, y: 138 }, reaches({ x: 280, y: 120 }));
    await app.desktop.drag(
      { x: 1236, y: 400 },
      { x: 1556, y: 400 },
      reaches({ x: 280, y: 30, width: 1280, height: 720 }),
    );
  });

  it('gives the drawing hotkeys back and saves its place when the system closes it', async () => {
    await app.desktop.key('alt+F4');
    await app.untilGone('whiteboard');
    await app.untilLogged('快捷键注销成功 Ctrl+z');
    await app.untilLogged('快捷键注销成功 Ctrl+s');

    await app.desktop.key('ctrl+9');
    expect(await app.window('whiteboard')).toEqual({ x: 280, y: 30, width: 1280, height: 720 });
  });
});
