import { deepStrictEqual } from 'node:assert';
import type { App } from './app';
import type { Page } from './page';
import { until } from './wait';

/** Opens the settings from the tray, and waits until they show their first page. */
export async function openSettings(app: App) {
  await app.chooseInTray('settings');
  return untilSettings(app);
}

export async function untilSettings(app: App) {
  const page = await app.page('settings');
  await page.until(`Boolean(document.querySelector('nav [aria-current]'))`);
  return page;
}

/** Clicks through the sidebar and the tab strip to a page such as "features/magnifier". */
export async function goTo(page: Page, path: string) {
  // A stack of toasts reaches down over the tabs.
  await page.until(`document.querySelectorAll('.fui-Toast').length < 2`);
  let address = '/settings';
  for (const step of path.split('/')) {
    address += `/${step}`;
    await page.click(`a[href="${address}"]`);
    await page.until(`Boolean(document.querySelector('a[href="${address}"][aria-current]'))`);
  }
}

/** Waits until the store file on the disk holds `values`, among others. */
export function untilStored(app: App, file: string, values: Record<string, unknown>) {
  return until(`${JSON.stringify(values)} in ${file}`, () => {
    const stored = app.store(file);
    for (const [key, value] of Object.entries(values)) deepStrictEqual(stored[key], value);
    return true;
  });
}
