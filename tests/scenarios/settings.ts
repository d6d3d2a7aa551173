import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { PNG } from 'pngjs';
import { afterAll, beforeAll, expect, onTestFinished, test } from 'vitest';
import type { App, AppOptions } from '../support/app';
import { choosePath } from '../support/dialog';
import type { Page } from '../support/page';
import { centreOf, isNear, Picture, type Colour } from '../support/picture';
import { goTo, openSettings, untilSettings, untilStored } from '../support/settings-window';
import { untilOverlayLogged } from '../support/skin';
import { until } from '../support/wait';

const magenta: Colour = [255, 0, 255];
const blue: Colour = [0, 0, 255];

const tabs = ['screenshot', 'magnifier', 'spotlight', 'whiteboard', 'countdown', 'canvas'];
const pages = [
  'basic',
  'mouseskin',
  'floatingball',
  'hotkey',
  'about',
  ...tabs.map((tab) => `features/${tab}`),
];

const spotlight = { size: 321, opacity: 77, middleButtonInvoke: false, wheelShortcuts: false };
const magnifier = { size: 456, scale: 3.5, wheelShortcuts: false };

/** The texts that are cut off or run out of the window. */
const clippedTexts = `[...document.querySelectorAll('#root *')]
  .filter((e) => !e.childElementCount && e.textContent && e.getClientRects().length)
  .filter((e) => e.scrollWidth > e.clientWidth + 1 || e.getBoundingClientRect().right > innerWidth)
  .map((e) => e.textContent)`;

/** The selector of the control in the section with that title. */
async function controlOf(page: Page, title: string) {
  const id = await page.until<string>(
    `[...document.querySelectorAll('section label')].find((e) => e.textContent === ${JSON.stringify(title)})?.id`,
  );
  return `input[aria-labelledby="${id}"]`;
}

/** The tops of the tabs in a strip of them, which should all be on one line. */
const tabTops = `[...new Set([...document.querySelectorAll('main nav a, [role=tab]')]
  .map((e) => e.getBoundingClientRect().top))]`;

/** A record that lacks a field that it must have counts as none, for the tools and the tabs alike. */
export function partialRecordScenario(start: (options: AppOptions) => Promise<App>) {
  test('a tool tab over a record that lacks a field shows the defaults, and leaves it', async () => {
    const records = {
      magnifier: '{"scale":3,"wheelShortcuts":false}',
      spotlight: '{"size":321,"middleButtonInvoke":false}',
    };
    const app = await start({ stores: { 'config.json': records } });
    onTestFinished(() => app.stop());
    const page = await untilSettings(app);
    const valueOf = async (title: string) =>
      page.evaluate(`document.querySelector('${await controlOf(page, title)}').value`);
    const isOn = async (title: string) =>
      page.evaluate(`document.querySelector('${await controlOf(page, title)}').checked`);

    await goTo(page, 'features/magnifier');
    expect([
      await valueOf('Area Size'),
      await valueOf('Zoom'),
      await isOn('Adjust range size'),
    ]).toEqual(['150', '2', true]);
    await goTo(page, 'features/spotlight');
    expect([
      await valueOf('Range size'),
      await isOn('Double-click middle mouse button to toggle spotlight'),
    ]).toEqual(['200', true]);

    const { magnifier, spotlight } = app.store('config.json');
    expect({ magnifier, spotlight }).toEqual(records);
  });
}

/** A new user's way through the settings window; each test goes on from the one before. */
export function settingsScenario<SystemApp extends App>(
  start: (options: AppOptions) => Promise<SystemApp>,
  startsWithSystem: (app: SystemApp) => Promise<boolean>,
) {
  let app: SystemApp;
  let page: Page;

  const file = (name: string) => join(app.desktop.folder, name);
  const config = (key: string) => JSON.parse(app.store('config.json')[key] as string);

  const control = (title: string) => controlOf(page, title);
  const flip = async (title: string) => page.click(await control(title));
  const untilSwitch = async (title: string, on: boolean) =>
    page.until(`document.querySelector('${await control(title)}').checked === ${on}`);

  async function dragToEnd(title: string) {
    const track = await page.boundsOf(await control(title));
    const middle = centreOf(track);
    await page.drag(middle, { ...middle, x: track.x + track.width + 20 });
  }

  async function pick(button: string, name: string) {
    await page.click(button);
    await choosePath(app, file(name));
  }

  /** With the pointer beside the window, waits until the skin covers what lies just under it. */
  async function untilSkinShows(shows: (colour: Colour) => boolean) {
    const at = { x: 60, y: 300 };
    await app.desktop.move(at);
    await app.desktop.untilScreen(
      'the skin',
      (screen) =>
        screen.crop({ x: at.x + 30, y: at.y + 30, width: 40, height: 40 }).count(shows) > 200,
    );
  }

  beforeAll(async () => {
    const records = { spotlight: JSON.stringify(spotlight), magnifier: JSON.stringify(magnifier) };
    app = await start({ stores: { 'config.json': records } });
    await app.setBackground(new Picture(1, 1, () => blue));
    new Picture(128, 128, () => magenta).save(file('square.png'));
    new Picture(400, 100, (x) => (x < 240 ? blue : magenta)).save(file('wide.png'));
    writeFileSync(file('broken.png'), 'not a picture');
    page = await untilSettings(app);
  });
  afterAll(() => app.stop());

  test('a chosen skin shows at once, follows its controls and is back after a restart', async () => {
    await page.click({ text: 'Large Mouse' });
    await untilSkinShows((colour) => !isNear(colour, blue, 60));
    await untilSwitch('Hide Mouse Pointer', true);

    await dragToEnd('Size');
    await page.click(await control('Opacity'));
    await page.key('Home');
    await page.click({ text: 'Top Right' });
    await untilOverlayLogged(app, 'SetPosition: top-right');
    await page.click({ text: 'Top Left' });
    await flip('Click Effect');
    await goTo(page, 'basic');
    await flip('Triple Left Click');
    await flip('Always Show Mouse Skin');
    await untilStored(app, 'cursor.json', {
      size: 500,
      opacity: 1,
      position: 'top-left',
      system_cursor_visible: false,
      click_effect: false,
      three_tap: true,
      always_visible: true,
    });
    await until(
      'the last size',
      () =>
        app
          .overlayLog()
          .match(/ChangeSize: \d+/g)
          ?.at(-1) === 'ChangeSize: 500',
    );
    await flip('Triple Left Click');
    await untilStored(app, 'cursor.json', { three_tap: false });

    await app.relaunch();
    await until('the stored size', () =>
      /Server has disconnected.*width: 500/s.test(app.overlayLog()),
    );
    await untilSkinShows((colour) => !isNear(colour, blue, 60));
    page = await openSettings(app);
    await untilSwitch('Hide Mouse Pointer', true);
    await page.click({ text: 'None' });
    await untilSwitch('Hide Mouse Pointer', false);
    await untilStored(app, 'cursor.json', { skin: undefined, system_cursor_visible: true });
  });

  test('a skin of one’s own is made, used, edited and deleted', async () => {
    const slot = '[aria-label="Default State"]';
    const crosshair = '[aria-label="Drag to set click position"]';
    const skins = join(app.folders.localData, 'skins');
    const record = () => join(skins, readdirSync(skins)[0]!, 'skin.json');
    const stored = () => JSON.parse(readFileSync(record(), 'utf8'));
    const untilDialogs = (count: number) =>
      page.until(`document.querySelectorAll('[role=dialog]').length === ${count}`);
    async function dragCrosshair(x: number, y: number) {
      await page.click({ text: 'Set Focus' });
      const from = centreOf(await page.boundsOf(crosshair));
      await page.drag(from, { x: from.x + x, y: from.y + y });
    }

    await page.click({ text: 'Upload Skin' });
    await page.click('[placeholder="Enter skin name"]');
    await page.type('Mine');
    await pick(slot, 'wide.png');
    await page.untilText('Image must have 1:1 ratio');
    await pick(slot, 'broken.png');
    await page.untilText('The image could not be loaded');
    await pick(slot, 'square.png');

    // The small image is shown at its own size, and the crosshair stops at its top edge.
    await dragCrosshair(32, -160);
    await page.click({ text: 'Confirm' });
    await untilDialogs(1);
    await dragCrosshair(50, 50);
    await page.key('Escape');
    await untilDialogs(1);
    await page.click({ text: 'Confirm' });
    await untilDialogs(0);
    expect(stored()).toMatchObject({
      name: 'Mine',
      size: 128,
      left: '',
      offset: { x: expect.closeTo(44.8), y: 0 },
    });

    await page.click({ text: 'Mine' });
    await untilSkinShows((colour) => isNear(colour, magenta));
    await untilSwitch('Hide Mouse Pointer', true);
    await page.click({ text: 'Edit' });
    await page.untilText("Cannot modify a skin that's currently in use");
    await page.click({ text: 'None' });
    await untilSwitch('Hide Mouse Pointer', false);

    await page.click({ text: 'Edit' });
    await page.click('[placeholder="Enter skin name"]');
    await page.type(' too');
    await page.click({ text: 'Save' });
    await untilDialogs(0);
    expect(stored()).toMatchObject({ name: 'Mine too', offset: { x: expect.closeTo(44.8), y: 0 } });

    const intact = readFileSync(record());
    writeFileSync(record(), '{}');
    await page.click({ text: 'Mine too' });
    await page.untilText('The skin could not be read');
    writeFileSync(record(), intact);

    await page.click({ text: 'Edit' });
    await page.click({ text: 'Delete' });
    await page.click({ text: 'Confirm' });
    await page.untilText('Delete successful');
    expect(readdirSync(skins)).toEqual([]);
    expect(await page.has({ text: 'Mine too' })).toBe(false);
  });

  test('the tool tabs show the stored settings, and change only what is changed', async () => {
    await goTo(page, 'features/magnifier');
    await untilSwitch('Adjust range size', false);
    await dragToEnd('Zoom');
    await goTo(page, 'features/spotlight');
    await dragToEnd('Range size');
    await flip('Adjust range size');
    await until(
      'the changes in the file',
      () => config('spotlight').wheelShortcuts && config('spotlight').size === 800,
    );
    expect(config('spotlight')).toEqual({ ...spotlight, size: 800, wheelShortcuts: true });
    expect(config('magnifier')).toEqual({ ...magnifier, scale: 4 });

    await goTo(page, 'features/screenshot');
    await flip('Smooth Zoom');
    await dragToEnd('Zoom Level');
    await untilStored(app, 'screenzoom.json', { smooth: false, scale: 4 });
  });

  test('the floating ball takes the part of a picture that the circle is on', async () => {
    await goTo(page, 'floatingball');
    await pick('[title="Custom Avatar"]', 'wide.png');
    const circle = centreOf(await page.boundsOf('[role=dialog] img + div'));
    await page.drag(circle, { x: circle.x + 200, y: circle.y });
    await page.click({ text: 'Upload' });
    await untilStored(app, 'toolbar.json', { logo_enabled: true });
    // Until the dialog has slid away, it takes the clicks meant for the page under it.
    await page.until(`!document.querySelector('[role=dialog]')`);

    // At the circle's limit, the picture's change of colour lies 330 pixels into the logo.
    const folder = join(app.folders.localData, 'toolbar');
    const logo = PNG.sync.read(readFileSync(join(folder, readdirSync(folder)[0]!)));
    const pixel = (x: number, y: number) => [
      ...logo.data.subarray((y * 512 + x) * 4).subarray(0, 4),
    ];
    expect([pixel(320, 256), pixel(340, 256), pixel(5, 5)[3]]).toEqual([
      [...blue, 255],
      [...magenta, 255],
      0,
    ]);
    const toolbar = await app.page('toolbar');
    await toolbar.until('[...document.images].some((image) => image.naturalWidth === 512)');

    await page.click({ text: 'Vertical' });
    await page.click({ text: 'Single Line' });
    await flip('Toolbar Auto Expand');
    await flip('Hide Floating Ball');
    await untilStored(app, 'toolbar.json', {
      direction: 'vertical',
      layout: 'single-line',
      auto_expand: false,
      visible: false,
    });
    await app.untilGone('toolbar');
  });

  test('starting with the system is switched on and off', async () => {
    await goTo(page, 'basic');
    for (const on of [true, false]) {
      await flip('Start with System');
      await untilSwitch('Start with System', on);
      expect(await startsWithSystem(app)).toBe(on);
    }
  });

  test('a failed check for updates says so and frees its button', async () => {
    await goTo(page, 'about');
    await page.until(`/Current Version: \\d/.test(document.body.innerText)`);
    await page.click({ text: 'Check for Updates' });
    await page.untilText('Could not check for updates');
    await page.until(`!document.querySelector('main button').disabled`);
    // The next test could take the passing toast for clipped text.
    await page.until(`!document.body.innerText.includes('Could not check for updates')`);
  });

  test.each([
    ['Deutsch', 'de', 'Allgemein'],
    ['日本語', 'ja', '言語 / Language'],
    ['Indonesia', 'id', 'Umum'],
    ['English', 'en', 'General'],
  ])('%s shows at once, and fits on every page', async (name, lang, sample) => {
    await goTo(page, 'basic');
    await page.click({ text: name });
    await page.untilText(sample);
    await untilStored(app, 'config.json', { lang });
    for (const path of pages) {
      await page.evaluate(`history.pushState({}, '', '/settings/${path}')`);
      await page.until(
        `Boolean(document.querySelector('[href="/settings/${path}"][aria-current]'))`,
      );
      await page.boundsOf('main :is(input, button)');
      expect(await page.text(), path).not.toMatch(/\b(settings|common|cursor)\.[a-z]|\{\{/);
      expect(await page.evaluate(clippedTexts), path).toEqual([]);
      expect(await page.evaluate<number[]>(tabTops), path).toHaveLength(
        /^(features|hotkey)/.test(path) ? 1 : 0,
      );
    }
  });

  test('the top-most skin is used after the restart that the page offers', async () => {
    await goTo(page, 'mouseskin');
    await page.click({ text: 'Hand' });
    await untilSwitch('Hide Mouse Pointer', true);
    await flip('Top-most Cursor');
    await page.untilText('Successfully enabled.');
    await page.click({ text: 'Confirm' });
    await untilOverlayLogged(app, 'Init: skin=true, size=500', 'pellow-topcursor');
  });
}
