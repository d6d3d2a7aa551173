import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { laterStart, type App } from '../support/app';
import type { Page } from '../support/page';
import { until } from '../support/wait';
import { eventually, toolbarOf, type Start } from './presenter';

export const countdownScenarios = (start: Start) =>
  describe('the countdown', () => {
    let app: App;
    let page: Page;

    const shownTime = () =>
      page.evaluate<string>(`document.querySelector('[role=timer]').textContent`);

    async function open() {
      await app.desktop.key('ctrl+0');
      await app.window('countdown');
      page = await app.page('countdown');
    }

    async function typeTime(digits: string) {
      await page.click('input');
      await page.key('ctrl+a');
      await page.key('BackSpace');
      await page.type(digits);
    }

    beforeAll(async () => {
      const malformed = { ...laterStart['config.json'], countdown_window_2: { x: 'left' } };
      app = await start({ stores: { 'config.json': malformed } });
      await (await toolbarOf(app)).evaluate(`localStorage.setItem('countdownAudio', 'true')`);
      await open();
    });
    afterAll(() => app.stop());

    it('opens in the middle when its saved place makes no sense', async () => {
      expect(await app.bounds('countdown')).toMatchObject({ x: 480, width: 960, height: 640 });
      expect(await shownTime()).toBe('03:00');
    });

    it.each(['', '000000'])('cannot start from "%s"', async (digits) => {
      await page.click({ text: '1 minute' });
      await eventually(shownTime).toBe('01:00');
      await typeTime(digits);
      await page.until(`document.querySelector('input').value.replaceAll(':', '') === '${digits}'`);
      expect(await page.evaluate(`document.querySelector('button:disabled').textContent`)).toBe(
        'Start',
      );
    });

    it('pauses on Space, also with a button focused, and resets on Esc', async () => {
      await page.click({ text: '10 minutes' });
      await eventually(shownTime).toBe('10:00');
      await page.key('space');
      await eventually(shownTime).toMatch(/^09:/);
      await page.key('space');
      await page.untilText('Resume');
      await page.key('Escape');
      await eventually(shownTime).toBe('03:00');
    });

    it('runs to its end, with the alert', async () => {
      await page.evaluate(`void (AudioBufferSourceNode.prototype.start = function () {
        window.alertLength = this.buffer.duration;
      })`);
      await typeTime('000004');
      await eventually(shownTime).toBe('00:04');
      await page.click({ text: 'Start' });
      await page.untilText("Time's Up!");
      expect(await shownTime()).toBe('00:00');
      expect(await page.until('window.alertLength')).toBeCloseTo(5.4, 0);
    });

    it('goes on while minimised, and is not saved like that', async () => {
      await page.click({ text: 'Reset' });
      await typeTime('000005');
      await eventually(shownTime).toBe('00:05');
      await page.click({ text: 'Start' });
      await page.evaluate(`document.querySelector('[aria-label=Minimize]').click()`);
      await app.untilGone('countdown');
      await eventually(shownTime).toBe('00:00');

      await app.desktop.key('ctrl+0');
      await until('the page to go', () =>
        page.evaluate('0').then(
          () => false,
          () => true,
        ),
      );
      expect(app.store('config.json').countdown_window_2).toEqual({ x: 'left' });
      await open();
    });

    it('comes back from full screen as it was, also when closed in full screen', async () => {
      const windowed = await app.bounds('countdown');
      const press = (label: string) =>
        page.evaluate(`document.querySelector('[aria-label=${label}]').click()`);
      const fullScreen = { x: 0, y: 0, width: 1920, height: 1080 };
      await press('Maximize');
      await eventually(() => app.bounds('countdown')).toEqual(fullScreen);
      await press('Windowed');
      await eventually(() => app.bounds('countdown')).toEqual(windowed);

      await press('Maximize');
      await eventually(() => app.bounds('countdown')).toEqual(fullScreen);
      await app.desktop.key('ctrl+0');
      await app.untilGone('countdown');
      await eventually(() => app.store('config.json').countdown_window_2).toEqual(windowed);
      await open();
      expect(await app.bounds('countdown')).toEqual(windowed);
    });

    it('closes on its hotkey and saves its place', async () => {
      const bounds = await app.bounds('countdown');
      await app.desktop.key('ctrl+0');
      await app.untilGone('countdown');
      await eventually(() => app.store('config.json').countdown_window_2).toEqual(bounds);
    });
  });
