import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { eventually, toolbarOf } from '../scenarios/presenter';
import { floatingButton, toolbarScenarios } from '../scenarios/toolbar';
import { laterStart } from '../support/app';
import { centreOf, isNear, Picture } from '../support/picture';
import { LinuxApp } from './app';

toolbarScenarios(LinuxApp.start);

describe('the floating button at scale 2', () => {
  let app: LinuxApp;

  beforeAll(async () => void (app = await LinuxApp.start({ stores: laterStart, scale: 2 })));
  afterAll(() => app.stop());

  it('follows a drag, and expands at its new place', async () => {
    const page = await toolbarOf(app);
    await page.boundsOf(floatingButton);
    const before = await app.window('toolbar');
    expect(before).toEqual({ x: 1560, y: 720, width: 280, height: 280 });

    const from = centreOf(before);
    const moved = () => eventually(() => app.bounds('toolbar')).toMatchObject({ x: 1460, y: 420 });
    await app.desktop.drag(from, { x: from.x - 100, y: from.y - 300 }, moved);

    await page.doubleClick(floatingButton);
    await eventually(() => app.bounds('toolbar')).toEqual({
      x: 104,
      y: 434,
      width: 1600,
      height: 312,
    });
  });

  it('shows a custom logo cut round, while that is switched on', async () => {
    const page = await toolbarOf(app);
    const store = (key: string, value: unknown) =>
      page.call('plugin:store|set', { path: 'toolbar.json', key, value, autoSave: false });
    const logo = join(app.desktop.folder, 'logo #1.png');
    new Picture(64, 32, () => [255, 0, 255]).save(logo);
    const logoPixels = async () =>
      (await app.desktop.screenshot())
        .crop(await app.window('toolbar'))
        .count((colour) => isNear(colour, [255, 0, 255]));

    await store('logo', logo);
    await eventually(async () => (await logoPixels()) / 88 ** 2).toBeCloseTo(Math.PI, 0.7);
    await store('logo_enabled', false);
    await eventually(logoPixels).toBe(0);
  });
});
