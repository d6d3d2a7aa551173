import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { laterStart, type App } from '../support/app';
import type { Page } from '../support/page';
import { centreOf, type Point } from '../support/picture';
import { eventually, toolbarOf, type Start } from './presenter';

export const floatingButton = '#floating-button';

export const toolbarScenarios = (start: Start) =>
  describe('the floating toolbar', () => {
    let app: App;
    let page: Page;

    beforeAll(async () => {
      app = await start({ stores: laterStart });
      page = await toolbarOf(app);
    });
    afterAll(() => app.stop());

    const store = (key: string, value: unknown) =>
      page.call('plugin:store|set', { path: 'toolbar.json', key, value, autoSave: false });

    const shownTools = () =>
      page.evaluate<string[]>(
        `[...document.querySelectorAll('[role=toolbar] button:has(img)')].map((e) => e.ariaLabel)`,
      );

    async function buttonOnScreen(): Promise<Point> {
      const [window, button] = [await app.window('toolbar'), await page.boundsOf(floatingButton)];
      return centreOf({ ...button, x: window.x + button.x, y: window.y + button.y });
    }

    async function toggleTo(size: { width: number; height: number }) {
      await page.doubleClick(floatingButton);
      await eventually(() => app.bounds('toolbar')).toMatchObject(size);
      await eventually(() => page.has('[role=toolbar]')).toBe(size.width !== size.height);
    }

    async function arrange(direction: string, layout: string) {
      await store('layout', layout);
      await store('direction', direction);
      await page.call('set_toolbar_direction', { direction });
      await page.boundsOf(`[data-direction=${direction}][data-layout=${layout}]`);
    }

    const collapsed = { width: 140, height: 140 };
    const wide = { width: 800, height: 156 };
    const tall = { width: 140, height: 680 };

    it.each([
      ['horizontal', 'double-line', wide, 20],
      ['horizontal', 'single-line', wide, 12],
      ['vertical', 'double-line', tall, 20],
      ['vertical', 'single-line', tall, 12],
    ])('opens and closes around its button: %s, %s', async (direction, layout, size, tools) => {
      await arrange(direction, layout);
      await toggleTo(size);
      const place = await buttonOnScreen();
      expect(await shownTools()).toHaveLength(tools);

      await toggleTo(collapsed);
      expect(await buttonOnScreen()).toEqual(place);
    });

    it('keeps the page of a tool group when it turns', async () => {
      await arrange('horizontal', 'single-line');
      await toggleTo(wide);
      await page.click('[aria-label="Next tools"]');
      const secondPage = ['Note', 'Line', 'Laser', 'Image', 'Highlighter', 'Frame', 'Magnifier'];
      await eventually(async () => (await shownTools()).slice(0, 7)).toEqual(secondPage);
      expect(await page.has('[aria-label="Next tools"]:disabled')).toBe(true);

      await arrange('vertical', 'single-line');
      await eventually(() => app.bounds('toolbar')).toMatchObject(tall);
      await eventually(async () => (await shownTools()).slice(0, 7)).toEqual(secondPage);
      await toggleTo(collapsed);
    });

    it('hides from its menu, and comes back by hotkey', async () => {
      await page.click(floatingButton, 'right');
      const menu = await app.untilMenu();
      await app.desktop.click({ x: menu.x + 40, y: menu.y + menu.height - 12 });
      await app.untilGone('toolbar');
      await eventually(() => app.store('toolbar.json').visible).toBe(false);

      await app.desktop.key('alt+z');
      await app.window('toolbar');
      await eventually(() => app.store('toolbar.json').visible).toBe(true);
    });

    it('takes a direction that looks like script as a text', async () => {
      const direction = `');\nwindow.injected = ('\\`;
      await page.evaluate(
        `addEventListener('toolbar-direction-changed', (e) => (window.received = e.detail))`,
      );
      await page.call('set_toolbar_direction', { direction });
      expect(await page.until('window.received')).toBe(direction);
    });
  });
