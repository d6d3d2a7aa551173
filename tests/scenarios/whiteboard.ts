import { mkdirSync, readdirSync, readFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { laterStart, type App } from '../support/app';
import { choosePath } from '../support/dialog';
import { isNear, Picture, type Colour } from '../support/picture';
import { until } from '../support/wait';
import { clickInToolbar, eventually, Surface, toolbarOf, type Start } from './presenter';

const titleBarHeight = 28;
const ink: Colour = [224, 49, 49];

export const whiteboardScenarios = (start: Start) =>
  describe('the whiteboard', () => {
    let app: App;
    let board: Surface;

    async function open() {
      await app.desktop.key('ctrl+9');
      board = await Surface.of(app, 'whiteboard');
      await board.untilTool('draw');
    }

    async function close() {
      await board.page.click({ text: 'Close' });
      await app.untilGone('whiteboard');
    }

    async function chooseBackground(text: string) {
      await board.page.click('[aria-label=Background]');
      await board.page.click({ text });
      await eventually(() => board.page.has({ text })).toBe(false);
    }

    async function turnTo(key: 'Left' | 'Right', shown: string) {
      await board.page.key(key);
      await board.page.untilText(shown);
    }

    const untilSaveReady = () => board.page.boundsOf('[aria-label=Save]:not([aria-disabled=true])');

    /** Gives the folder that has been made, once the button is ready again. */
    async function save(name: string) {
      const parent = join(app.desktop.folder, name);
      mkdirSync(parent);
      await board.page.click({ text: 'Save' });
      await choosePath(app, parent);
      const folder = await until('the folder', () => readdirSync(parent)[0]);
      await untilSaveReady();
      expect(folder).toMatch(/^GlintPointMouse_20\d{12}$/);
      return join(parent, folder);
    }

    beforeAll(async () => {
      // On a monitor that is no longer there.
      const whiteboard_window = { x: 5000, y: 100, width: 500, height: 400 };
      app = await start({
        stores: { 'config.json': { ...laterStart['config.json'], whiteboard_window } },
      });
      await toolbarOf(app);
    });
    afterAll(() => app.stop());
    beforeEach(open);
    afterEach(async () => {
      if (await app.bounds('whiteboard')) await close();
    });

    it('opens in the middle when its place is gone, and holds ten pages', async () => {
      expect(await app.bounds('whiteboard')).toMatchObject({ x: 480, width: 960, height: 640 });
      await board.draw({ x: 100, y: 100 });
      await board.page.click({ text: 'Add' });
      await board.page.untilText('2 / 2');
      expect(await board.shapes()).toEqual([]);

      for (let count = 3; count <= 10; count++) await turnTo('Right', `${count} / ${count}`);
      await board.page.key('Right');
      for (let number = 9; number >= 1; number--) await turnTo('Left', `${number} / 10`);
      expect(await board.types()).toEqual(['draw']);
    });

    it('saves each page that has shapes, on its background', async () => {
      await chooseBackground('Dark green');
      await board.draw({ x: 100, y: 100 + titleBarHeight }, { x: 300, y: 100 + titleBarHeight });
      await turnTo('Right', '2 / 2');
      await turnTo('Right', '3 / 3');
      await board.draw({ x: 100, y: 300 + titleBarHeight }, { x: 300, y: 300 + titleBarHeight });
      await turnTo('Left', '2 / 3');

      const folder = await save('green');
      expect(readdirSync(folder)).toEqual(['1.png', '3.png']);
      const inkAt = (file: string) => {
        const picture = Picture.fromPng(join(folder, file));
        expect([picture.width, picture.height, picture.pixel(5, 5)]).toEqual([
          1920,
          1280,
          [0x1b, 0x4d, 0x3e],
        ]);
        return [100, 300].filter((y) => isNear(picture.pixel(400, y * 2), ink));
      };
      expect([inkAt('1.png'), inkAt('3.png')]).toEqual([[100], [300]]);
      expect(await board.page.text()).toContain('2 / 3');
    });

    it('leaves the folder of a save alone when a second one comes within the same second', async () => {
      // The page's clock stands still, so that both saves take the same name.
      await board.page.evaluate(`void ((window.RealDate = Date), (window.frozenNow = Date.now()),
        (Date = class extends Date { constructor(...time) { super(...(time.length ? time : [frozenNow])); } }))`);
      await board.draw({ x: 100, y: 100 + titleBarHeight });
      const first = await save('twice');
      const picture = readFileSync(join(first, '1.png'));

      await board.draw({ x: 300, y: 300 + titleBarHeight });
      await turnTo('Right', '2 / 2');
      await board.draw({ x: 100, y: 300 + titleBarHeight });
      // Typed into the GTK folder dialog, a folder that holds a folder gives the one inside, so the
      // page answers for the dialog this time.
      const parent = JSON.stringify(app.nativePath(dirname(first)));
      await board.page.evaluate(`void ((window.realCall = glintpoint.core.call),
        (glintpoint.core.call = (name, args) =>
          name === 'plugin:dialog|open' ? Promise.resolve(${parent}) : realCall(name, args)))`);
      // Not by its text: the tooltip that the first save left may bear it too.
      await board.page.click('[aria-label=Save]');
      const { id } = await app.desktop.window('The whiteboard could not be saved');
      await eventually(() => app.desktop.focusedWindow()).toMatchObject({ id });
      await app.desktop.key('Return');
      await untilSaveReady();
      await board.page.evaluate('void ((Date = RealDate), (glintpoint.core.call = realCall))');

      expect(readdirSync(dirname(first))).toEqual([basename(first)]);
      expect(readdirSync(first)).toEqual(['1.png']);
      expect(readFileSync(join(first, '1.png')).equals(picture)).toBe(true);
    });

    it('goes 16:9 for coordinates, and saves them where they are on the board', async () => {
      await chooseBackground('Coordinates (1)');
      await eventually(() => app.bounds('whiteboard')).toMatchObject({ width: 960, height: 540 });
      await board.page.until('editor.getViewportScreenBounds().h === 512');
      await board.draw({ x: 100, y: 100 });

      const picture = Picture.fromPng(join(await save('axes'), '1.png'));
      const onAxis = (x: number) => isNear(picture.pixel(x * 2, 512), [51, 51, 51]);
      expect([140, 180, 780, 820].map(onAxis)).toEqual([false, true, true, false]);
    });

    it('keeps its background and its size, but not its drawing', async () => {
      expect(await app.bounds('whiteboard')).toMatchObject({ width: 960, height: 540 });
      expect(
        await board.page.evaluate(`document.querySelector('main').style.backgroundImage`),
      ).toContain('svg');
      expect(await board.shapes()).toEqual([]);
    });

    it('inserts an image through a single dialog, fitted into the board', async () => {
      const file = join(app.desktop.folder, 'wide.png');
      new Picture(2000, 100, () => [0, 0, 255]).save(file);
      const hiddenCanvas = await app.page('canvas');
      await hiddenCanvas.until(`Boolean(document.querySelector('.tl-canvas'))`);
      await hiddenCanvas.evaluate(`void (glintpoint.core.call = ((call) => (name, args) =>
        ((window[name] = true), call(name, args)))(glintpoint.core.call))`);

      await clickInToolbar(app, 'Image');
      await choosePath(app, file);
      await eventually(() => board.shapes()).toMatchObject([{ type: 'image', props: { w: 864 } }]);
      await board.untilTool('select');
      expect(await hiddenCanvas.evaluate(`'plugin:dialog|open' in window`)).toBe(false);
    });

    it('closes on Esc only in full screen, and then keeps its windowed place', async () => {
      const windowed = app.store('config.json').whiteboard_window;
      await board.page.key('Escape');
      await board.untilTool('select');
      await board.page.click({ text: 'Fullscreen' });
      await eventually(() => app.bounds('whiteboard')).toEqual({
        x: 0,
        y: 0,
        width: 1920,
        height: 1080,
      });
      await board.page.until('innerWidth === 1920');

      await board.page.click('[aria-label=Background]');
      await board.page.untilText('Restore default');
      await board.page.key('Escape');
      await eventually(() => board.page.has({ text: 'Restore default' })).toBe(false);
      await board.page.boundsOf({ text: 'Exit Fullscreen' });

      await board.page.key('Escape');
      await app.untilGone('whiteboard');
      expect(app.store('whiteboard.json')).toEqual({ fullscreen: true });
      expect(app.store('config.json').whiteboard_window).toEqual(windowed);
    });
  });
