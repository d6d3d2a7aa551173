import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, test } from 'vitest';
import { laterStart, type App, type AppOptions } from '../support/app';
import type { Page } from '../support/page';
import { goTo, openSettings, untilSettings, untilStored } from '../support/settings-window';
import { home, untilNoSkin, untilSkin, upright, white, writeSkin } from '../support/skin';

export interface HotkeyRun {
  /** Not launched yet. */
  app: App;
  /** An accelerator that another program holds. */
  takenKey: string;
}

const skinToggle = 'hotkey_skin_visible_toggle';
const laser = 'hotkey_tool_laser';

/** Each test goes on from the one before. */
export function hotkeyScenario(prepare: (options: AppOptions) => Promise<HotkeyRun>) {
  let app: App;
  let takenKey: string;
  let page: Page;

  const field = (name: string) => `[name=${name}]`;
  const untilRecord = (name: string, value: string | null, conflict = false) =>
    Promise.all([
      untilStored(app, 'hotkeys.json', { [name]: { name, value, conflict } }),
      page.until(
        `((e) => e.value === '${value ?? ''}' && e.closest('div').innerText.includes('Conflict') === ${conflict})(document.querySelector('${field(name)}'))`,
      ),
    ]);

  async function remove(name: string) {
    await page.click(`${field(name)} + * [aria-label="Delete hotkey"]`);
    await untilRecord(name, null);
  }

  async function openTab(title: string) {
    await goTo(page, 'hotkey');
    await page.click({ text: title });
  }

  async function expectToToggleSkin(combination: string) {
    await app.desktop.move(home);
    await untilSkin(app, upright);
    await app.desktop.key(combination);
    await untilNoSkin(app);
    await app.desktop.key(combination);
    await untilSkin(app, upright);
  }

  beforeAll(async () => {
    ({ app, takenKey } = await prepare({ stores: laterStart }));
    const stores = {
      'cursor.json': { skin: writeSkin(app, 'plain'), size: 200, opacity: 1 },
      'hotkeys.json': {
        [laser]: { name: laser, value: takenKey, conflict: false },
        hotkey_tool_cloud: 'unreadable',
      },
    };
    for (const [name, content] of Object.entries(stores))
      writeFileSync(join(app.folders.appData, name), JSON.stringify(content));
    await app.setBackground(white);
    await app.launch();
  });
  afterAll(() => app.stop());

  test('a key that another program holds is reported at each start, until the user declines', async () => {
    let notice = await app.page('hotkey_conflict');
    await notice.untilText('Hotkey conflict detected');
    expect(await app.window('hotkey_conflict')).toMatchObject({ width: 400, height: 500 });
    await notice.click({ text: 'Later' });
    await app.untilGone('hotkey_conflict');

    await app.relaunch();
    notice = await app.page('hotkey_conflict');
    await notice.click({ text: "Don't show again" });
    await untilStored(app, 'config.json', { hotkey_conflict: '{"ignore":true}' });
    await notice.click({ text: 'Reset Now' });
    await app.untilGone('hotkey_conflict');
    page = await untilSettings(app);
    await untilRecord(laser, takenKey, true);
  });

  test('the default key toggles the skin', () => expectToToggleSkin('ctrl+alt+z'));

  test('a key that another hotkey has is saved as a conflict, not as a success', async () => {
    await openTab('Actions');
    await remove('hotkey_tool_clear');
    await page.key('ctrl+z');
    await page.key('Return');
    await untilRecord('hotkey_tool_clear', 'Ctrl+z', true);
    expect(await page.text()).not.toContain('Save successful');
  });

  test('a hotkey is deleted, recorded, used, kept over a restart and restored', async () => {
    await openTab('Skin');
    await remove(skinToggle);
    await page.key('ctrl+alt+k');
    await page.click({ text: 'Save hotkey' });
    await page.untilText('Save successful');
    await untilRecord(skinToggle, 'Ctrl+Alt+k');
    await expectToToggleSkin('ctrl+alt+k');

    await app.relaunch();
    page = await openSettings(app);
    expect(await app.bounds('hotkey_conflict')).toBeUndefined();
    await expectToToggleSkin('ctrl+alt+k');

    await openTab('Skin');
    await page.click({ text: 'Restore Default' });
    await untilRecord(skinToggle, 'Ctrl+Alt+z');
    await expectToToggleSkin('ctrl+alt+z');
  });

  test('a colour takes a lone letter, and a tool’s tab records that tool’s key', async () => {
    await openTab('Colors/Lines');
    await remove('hotkey_color_red');
    await page.key('q');
    await page.key('Return');
    await untilRecord('hotkey_color_red', 'q');

    await goTo(page, 'features/countdown');
    await remove('hotkey_tool_countdown');
    await page.key('F8');
    await page.key('Return');
    await untilRecord('hotkey_tool_countdown', 'F8');
    await app.desktop.key('F8');
    await app.window('countdown');
  });

  test('Shift with the minus key is recorded as an underscore, which is free and works', async () => {
    // The countdown would cover the tabs.
    await app.desktop.key('F8');
    await app.untilGone('countdown');
    await goTo(page, 'features/whiteboard');
    await remove('hotkey_tool_whiteboard');
    await page.key('ctrl+shift+minus');
    await page.key('Return');
    await untilRecord('hotkey_tool_whiteboard', 'Ctrl+Shift+_');
    await app.desktop.key('ctrl+shift+minus');
    await app.window('whiteboard');
  });
}
