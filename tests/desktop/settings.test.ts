import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { describe, onTestFinished, test } from 'vitest';
import { partialRecordScenario, settingsScenario } from '../scenarios/settings';
import { untilSettings } from '../support/settings-window';
import { until } from '../support/wait';
import { LinuxApp } from './app';

describe('the settings', () => {
  settingsScenario(LinuxApp.start, async ({ desktop }) =>
    existsSync(join(desktop.env.XDG_CONFIG_HOME!, 'autostart', 'glintpoint.desktop')),
  );
});

partialRecordScenario(LinuxApp.start);

test('the window is dragged by its header and closed by its button', async () => {
  const app = await LinuxApp.start();
  onTestFinished(() => app.stop());
  const page = await untilSettings(app);
  const before = await app.window('settings');
  const grip = { x: 500, y: 40 };

  await page.move(grip);
  await page.press();
  await until('the window to follow', async () => {
    grip.x += 1;
    await page.move(grip);
    return (await app.window('settings')).x > before.x;
  });
  await page.release();
  await page.click({ text: 'Close' });
  await app.untilGone('settings');
});
