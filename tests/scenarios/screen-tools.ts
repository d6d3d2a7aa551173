import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import type { App, AppOptions } from '../support/app';
import { centreOf, Picture, type Colour, type Rect } from '../support/picture';
import { kill } from '../support/processes';
import { until } from '../support/wait';
import {
  checkPicture,
  except,
  firstMonitor,
  lens,
  magnified,
  pattern,
  Stage,
  tray,
  veil,
} from './screen-stage';

const hotkeys = { zoom: 'ctrl+1', magnifier: 'ctrl+7', spotlight: 'ctrl+8', save: 'ctrl+s' };

const stores = {
  'config.json': {
    is_first_start: false,
    spotlight: JSON.stringify({ size: 180, opacity: 60 }),
    magnifier: JSON.stringify({ size: 200, scale: 2.5 }),
  },
  'screenzoom.json': { scale: 3 },
};

/** Another program, which the user works in, such as the slides. */
export interface Listener {
  bounds: Rect;
  /**
   * What has reached its window so far, in order: "click", or a key by its name for xdotool, which
   * " up" follows for its release.
   */
  heard(): string[];
  hasKeyboard(): Promise<boolean>;
  stop(): void;
}

const isStroke = ([red, green, blue]: Colour) => red > 200 && green < 80 && blue < 80;

export interface ScenarioOptions {
  /** Under Wine the pages are not on the screen, and their windows are black. */
  underWine: boolean;
  listen: (app: App) => Promise<Listener>;
  /** Holds a key as a hand does, so that it repeats, and lets it go after that long. */
  holdRepeating: (app: App, key: string, milliseconds: number) => Promise<unknown>;
  /** The same for Esc, while the page of the window with that label has the keyboard. */
  holdEscapeOnPage: (app: App, label: string, milliseconds: number) => Promise<unknown>;
}

export function screenToolScenarios(
  start: (options: AppOptions) => Promise<App>,
  { underWine, listen, holdRepeating, holdEscapeOnPage }: ScenarioOptions,
) {
  let app: App;
  let stage: Stage;

  function useProgram(options: AppOptions) {
    beforeAll(async () => {
      app = await start({ stores, ...options });
      stage = await Stage.set(app, underWine);
    });
    afterAll(() => app.stop());
  }

  const record = (key: string) =>
    JSON.parse(app.store('config.json')[key] as string) as { size: number };

  /** Alt stays down until the wheel has been dealt with, which `outcome` waits for. */
  const wheelWithAlt = (notches: number, outcome: () => Promise<unknown>) =>
    app.desktop.holdingKey('alt', () => app.desktop.wheel(notches).then(outcome));

  /** The hotkey that saves a screenshot works only while there is something to draw on. */
  async function openWhiteboard() {
    await stage.call('open_whiteboard_window');
    await app.page('whiteboard');
    return app.window('whiteboard');
  }

  async function answerSaveDialog(path: string) {
    await until(
      'the dialog',
      async () => (await app.desktop.focusedWindow())?.title === '保存图片',
    );
    await app.desktop.key('ctrl+a');
    await app.desktop.type(app.nativePath(path));
    await app.desktop.key('Return');
  }

  async function savedScreenshot(name: string) {
    const path = join(app.desktop.folder, name);
    await app.desktop.key(hotkeys.save);
    await answerSaveDialog(path);
    await until('the file', () => existsSync(path));
    // Under Wine the dialog can outlast its answer, and take a click that is meant for what follows.
    await until(
      'the dialog to go',
      async () => !(await app.desktop.windows()).some(({ title }) => title === '保存图片'),
    );
    const picture = Picture.fromPng(path);
    expect([picture.width, picture.height]).toEqual([1920, 1080]);
    return picture;
  }

  describe('on one monitor', () => {
    useProgram({});

    // What the program beneath hears: not the modifiers of the hotkeys. A release counts too: one
    // without its press is what shows an Esc that was held back only in part.
    const counted = ['click', 'Next', 'Prior', 'Escape'].flatMap((key) => [key, `${key} up`]);

    /**
     * Sends a PageUp, and checks that the listener has heard, of what counts, only `alsoHeard` and
     * the PageUp since its `before`th event. Keys arrive in order, so an Esc that had got through
     * would come before it.
     */
    async function expectOnlyPageUpSince(
      listener: Listener,
      before: number,
      what: string,
      alsoHeard: string[] = [],
    ) {
      const since = () => listener.heard().slice(before);
      await app.desktop.key('Prior');
      await until('the last key', () => since().includes('Prior up'));
      expect(
        since().filter((heard) => counted.includes(heard) || alsoHeard.includes(heard)),
        what,
      ).toEqual([...alsoHeard, 'Prior', 'Prior up']);
    }

    test('the spotlight follows the pointer, Alt and the wheel, and its settings', async () => {
      let pointer = await stage.move({ x: 700, y: 400 });
      await app.desktop.key(hotkeys.spotlight);
      await stage.untilShowsWithToolbar(veil(pointer, 180, 0.6));
      await app.desktop.wheel(-1);
      pointer = await stage.move({ x: 900, y: 550 });
      await stage.untilShowsWithToolbar(veil(pointer, 180, 0.6));

      await stage.call('set_spotlight_opacity', { opacity: 30 });
      await stage.untilShowsWithToolbar(veil(pointer, 180, 0.3));
      await wheelWithAlt(3, () => stage.untilShowsWithToolbar(veil(pointer, 252, 0.3)));
      await expect.poll(() => record('spotlight')).toMatchObject({ size: 252, opacity: 30 });

      await stage.call('set_spotlight_wheel_shortcuts', { enabled: false });
      await wheelWithAlt(2, async () => {
        pointer = await stage.move({ x: 800, y: 500 });
        await stage.untilShowsWithToolbar(veil(pointer, 252, 0.3));
      });
      await stage.call('set_spotlight_size', { size: 120 });
      await stage.untilShowsWithToolbar(veil(pointer, 120, 0.3));

      await app.desktop.key(hotkeys.spotlight);
      await stage.untilClosed('spotlight');
    });

    test('the program beneath keeps the keyboard and the clicks, but not the Esc that closes the spotlight', async () => {
      const listener = await listen(app);
      try {
        const inside = centreOf(listener.bounds);
        const heard = () => listener.heard().filter((what) => counted.includes(what));
        await app.desktop.click(inside);
        await until('the listener to have the keyboard', () => listener.hasKeyboard());

        await app.desktop.key(hotkeys.spotlight);
        await app.window('spotlight');
        await app.desktop.key('Next');
        await until('the key to reach the listener', () => heard().includes('Next up'));
        await app.desktop.click(inside);
        await until('the click to go through', () => heard().length === 4);
        expect(heard()).toEqual(['click', 'Next', 'Next up', 'click']);

        let before = 0;
        const since = () => listener.heard().slice(before);
        // Under Windows, a lone Alt would open the menu of the program beneath: a key between
        // makes it a combination.
        const heardOfAlt = underWine ? ['Alt', 'mask', 'mask up', 'Alt up'] : ['Alt_L', 'Alt_L up'];
        const closings: [string, () => Promise<unknown>, string[]?][] = [
          ['Esc', () => app.desktop.key('Escape')],
          ['Shift+Esc', () => app.desktop.key('shift+Escape')],
          ['Alt+Esc', () => app.desktop.key('alt+Escape')],
          [
            'Esc within a held Alt',
            () =>
              app.desktop.holdingKey('alt', async () => {
                await app.desktop.key('Escape');
                await app.untilGone('spotlight');
                if (underWine) await until('the mask', () => since().includes('mask up'));
              }),
            heardOfAlt,
          ],
          // As long as a person may hold it, and until the spotlight has gone.
          [
            'a held Esc',
            () =>
              app.desktop.holdingKey('Escape', () =>
                Promise.all([app.untilGone('spotlight'), sleep(300)]),
              ),
          ],
          // Its repeats come as presses, long after the spotlight has gone.
          ['Esc held for two seconds', () => holdRepeating(app, 'Escape', 2000)],
          // By the mouse: on X11 the grab of a held Esc keeps every other key from the hotkeys.
          [
            'Esc, once the spotlight has opened again while the last Esc was still down',
            async () => {
              await app.desktop.holdingKey('Escape', async () => {
                await app.untilGone('spotlight');
                await app.desktop.click(undefined, 'middle', 2);
                await app.window('spotlight');
              });
              await app.desktop.key('Escape');
            },
          ],
        ];
        for (const [index, [closing, close, alsoHeard = []]] of closings.entries()) {
          if (index > 0) {
            await app.desktop.key(hotkeys.spotlight);
            await app.window('spotlight');
          }
          before = listener.heard().length;
          await close();
          await app.untilGone('spotlight');
          await expectOnlyPageUpSince(listener, before, closing, alsoHeard);
        }
      } finally {
        listener.stop();
      }
    });

    test('the tools that take the keyboard give it back to the program beneath, but not the Esc held to close them', async () => {
      const listener = await listen(app);
      try {
        const inside = centreOf(listener.bounds);
        await app.desktop.click(inside);
        await until('the listener to have the keyboard', () => listener.hasKeyboard());

        await app.desktop.key(hotkeys.magnifier);
        await app.window('magnifier');
        await until('the lens to take the keyboard', async () => !(await listener.hasKeyboard()));
        await app.desktop.key('Escape');
        await app.untilGone('magnifier');

        // These give the keyboard back as they close, while the Esc still repeats.
        const holdEsc = () => holdRepeating(app, 'Escape', 2000);
        const keyboardTakers: [string, string, () => Promise<unknown>, string[]?][] = [
          ['magnifier', hotkeys.magnifier, holdEsc],
          ['screenzoom', hotkeys.zoom, holdEsc],
          // Windows lets the release of a press that a window had through: held back from every
          // window, it would leave the key down for every program.
          [
            'canvas',
            'ctrl+2',
            () => holdEscapeOnPage(app, 'canvas', 2000),
            underWine ? ['Escape up'] : [],
          ],
        ];
        for (const [label, hotkey, hold, alsoHeard = []] of keyboardTakers) {
          await app.desktop.click(inside);
          await until('the listener to have the keyboard', () => listener.hasKeyboard());
          await app.desktop.key(hotkey);
          await app.window(label);
          await until(
            `the ${label} to take the keyboard`,
            async () => !(await listener.hasKeyboard()),
          );
          const before = listener.heard().length;
          await hold();
          await app.untilGone(label);
          await until('the keyboard to come back', () => listener.hasKeyboard());
          await expectOnlyPageUpSince(listener, before, label, alsoHeard);
        }
      } finally {
        listener.stop();
      }
    });

    test('a double middle click toggles the spotlight while that is switched on', async () => {
      const closings = () => app.log().split('spotlight] drop app').length;
      await stage.move({ x: 700, y: 400 });
      await app.desktop.click(undefined, 'middle', 2);
      await app.window('spotlight');
      await app.desktop.click(undefined, 'middle', 2);
      await stage.untilClosed('spotlight');

      const before = closings();
      await stage.call('set_spotlight_middle_button_invoke', { enabled: false });
      await app.desktop.click(undefined, 'middle', 2);
      // Had the clicks opened it, the tray would close it.
      await app.chooseInTray('spotlight');
      await app.window('spotlight');
      expect(closings()).toBe(before);
      expect(record('spotlight')).toMatchObject({ middleButtonInvoke: false });
      await stage.move({ x: 700, y: 400 });
      await app.desktop.key('Escape');
      await stage.untilClosed('spotlight');
    });

    test('the lens magnifies a picture without toolbar and skin about the pointer', async () => {
      let pointer = await stage.move({ x: 700, y: 400 });
      await app.desktop.key(hotkeys.magnifier);
      await stage.untilShows(lens(pointer, 200, 2.5));
      pointer = await stage.move({ x: 1200, y: 600 });
      await stage.untilShows(lens(pointer, 200, 2.5));
      await stage.untilSkinShows();

      await app.desktop.wheel(5);
      await stage.untilShows(lens(pointer, 200, 3));
      await wheelWithAlt(-2, () => stage.untilShows(lens(pointer, 152, 3)));
      await expect.poll(() => record('magnifier')).toMatchObject({ size: 152, scale: 2.5 });

      await stage.call('set_magnifier_wheel_shortcuts', { enabled: false });
      await app.desktop.wheel(5);
      await wheelWithAlt(2, async () => {
        pointer = await stage.move({ x: 1000, y: 500 });
        await stage.untilShows(lens(pointer, 152, 3));
      });

      await app.desktop.click(undefined, 'right');
      await stage.untilClosed('magnifier');
    });

    test('toggles that come at once leave one lens', async () => {
      const pointer = await stage.move({ x: 700, y: 400 });
      const toolbar = await app.page('toolbar');
      await Promise.all([1, 2, 3].map(() => toolbar.call('open_magnifier_window')));
      await stage.untilShows(lens(pointer, record('magnifier').size, 2.5));
      await toolbar.call('open_magnifier_window');
      await stage.untilClosed('magnifier');
    });

    test('the zoom pans with the pointer, follows the wheel and ends with Esc', async () => {
      let pointer = await stage.move({ x: 700, y: 400 });
      await app.desktop.key(hotkeys.zoom);
      await stage.untilShows(magnified(pointer, 3));
      await app.desktop.key(hotkeys.zoom);
      pointer = await stage.move({ x: 1720, y: 1000 });
      await stage.untilShows(magnified(pointer, 3));
      await app.desktop.wheel(-4);
      await stage.untilShows(magnified(pointer, 2.6));

      await app.desktop.key('Escape');
      await stage.untilClosed('screenzoom');
    });

    describe('a click in the zoom', () => {
      const centre = { x: 1500, y: 700 };
      const strokeArea = { x: 380, y: 280, width: 440, height: 40 };
      const hasStroke = (picture: Picture) => picture.crop(strokeArea).count(isStroke) > 600;

      test('starts a drawing', async () => {
        await stage.move(centre);
        await app.desktop.key(hotkeys.zoom);
        await stage.untilShows(magnified(centre, 3));
        await app.desktop.click();
        await app.window('canvas');
        const canvas = await app.page('canvas');
        await canvas.boundsOf('.tl-canvas');
        await canvas.drag({ x: 400, y: 300 }, { x: 800, y: 300 });
        await canvas.boundsOf('.tl-shape');
        await app.window('screenzoom');
      });

      test.skipIf(underWine)('which is saved with the frozen picture', async () => {
        const drawnOn = except(magnified(centre, 3), strokeArea, tray);
        await stage.move({ x: 900, y: 600 });
        await app.desktop.untilScreen('the stroke', hasStroke);
        await stage.untilShowsWithToolbar(drawnOn);

        const picture = await savedScreenshot('drawing.png');
        expect(hasStroke(picture)).toBe(true);
        checkPicture(picture, firstMonitor, drawnOn);
        await (await app.page('canvas')).until('document.hasFocus()');
      });

      test.skipIf(underWine)('gets the keyboard back from the lens', async () => {
        const canvas = await app.page('canvas');
        await app.desktop.key(hotkeys.magnifier);
        await app.window('magnifier');
        await app.desktop.key('Escape');
        await app.untilGone('magnifier');
        await canvas.until('document.hasFocus()');
        await app.desktop.untilScreen('the stroke', hasStroke);
      });

      test('and ends with Esc, as the zoom does', async () => {
        await (await app.page('canvas')).key('Escape');
        await app.untilGone('canvas');
        await stage.untilClosed('screenzoom');
        expect(app.log()).toMatch(/close screenzoom[^]*screenzoom\] drop app/);
      });
    });

    test('a screenshot leaves out the toolbar and the skin, and both come back', async () => {
      const whiteboard = await openWhiteboard();
      await stage.move({ x: 100, y: 500 });
      await stage.untilSkinShows();
      const picture = await savedScreenshot('board.png');
      checkPicture(picture, firstMonitor, except(pattern, whiteboard, tray));
      await stage.untilSkinShows();
      await app.window('toolbar');
    });

    // Wine's dialog tries the file itself, and does not let this name through.
    test.skipIf(underWine)('a screenshot that cannot be written is reported', async () => {
      const messageIsOpen = async () => {
        const window = await app.desktop.focusedWindow();
        return window?.title === '保存图片' && window.height < 250;
      };
      await openWhiteboard();
      await app.desktop.key(hotkeys.save);
      await answerSaveDialog('/proc/screenshot.png');
      await app.untilLogged('failed to save the screenshot');
      await until('the message', messageIsOpen);
      await app.desktop.key('Escape');
      await until('the message to go', async () => !(await messageIsOpen()));
    });

    test('a frozen zoom that no canvas comes to can still be closed', async () => {
      await openWhiteboard();
      const clicks = app.log().split('switchTool: hotkey_tool_darw').length;
      await stage.move({ x: 100, y: 500 });
      await app.desktop.key(hotkeys.zoom);
      await app.window('screenzoom');
      await app.desktop.click();
      await app.untilLogged('switchTool: hotkey_tool_darw', clicks);

      await app.desktop.key('Escape');
      await app.untilGone('screenzoom');
      await stage.call('close_whiteboard_window');
      await stage.untilClosed('whiteboard');
    });

    test('the tools work without the overlay program', async () => {
      const overlay = app.desktop.processes().find(({ program }) => /pellow-cursor/.test(program));
      kill(overlay!.pid);
      const pointer = await stage.move({ x: 700, y: 400 });
      await app.desktop.key(hotkeys.magnifier);
      await stage.untilShows(lens(pointer, record('magnifier').size, 2.5));
      await app.desktop.key('Escape');
      await stage.untilClosed('magnifier');
      expect(app.log()).not.toContain('panicked');
    });
  });

  describe('on a second monitor', () => {
    const second = { ...firstMonitor, x: 1920 };
    const pointer = { x: 2500, y: 300 };
    useProgram({ monitors: 2 });

    test.each([
      ['spotlight', hotkeys.spotlight, veil(pointer, 180, 0.6)],
      ['magnifier', hotkeys.magnifier, lens(pointer, 200, 2.5)],
      ['screenzoom', hotkeys.zoom, magnified(pointer, 3)],
    ])('%s covers the monitor under the pointer only', async (label, hotkey, view) => {
      await stage.move(pointer);
      await app.desktop.key(hotkey);
      await stage.untilShows(view, second);
      await stage.untilShowsWithToolbar(pattern);
      await app.desktop.key('Escape');
      await app.untilGone(label);
      await stage.untilShows(pattern, second);
    });

    test('the screenshot is of the monitor under the pointer', async () => {
      const whiteboard = await openWhiteboard();
      await stage.move(pointer);
      checkPicture(await savedScreenshot('second.png'), second, except(pattern, whiteboard, tray));
    });
  });
}
