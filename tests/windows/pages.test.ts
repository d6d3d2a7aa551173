import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, onTestFinished, test } from 'vitest';
import { until } from '../support/wait';
import { WindowsApp, type ChromiumPage } from './app';

const origin = 'http://glintpoint.localhost';
const scale = 2;
const failedProcess = { browser: 0, renderer: 1 };
const developmentServer = 'http://localhost:1420/';

describe('with a runtime', () => {
  let app: WindowsApp;
  let page: ChromiumPage;
  beforeAll(async () => {
    app = await WindowsApp.start({ scale });
    page = await app.page('settings');
  });
  afterAll(() => app.stop());

  const version = (of: ChromiumPage) => of.call('plugin:app|version');
  const setProbe = (value: string) =>
    page.call('plugin:store|set', { path: 'probe.json', key: 'probe', value });
  const probe = () => page.call('plugin:store|get', { path: 'probe.json', key: 'probe' });

  test('the routes render from the asset table, fill their windows and break no policy', async () => {
    await page.until(`location.href === '${origin}/settings/mouseskin'`);
    await page.untilText('Mouse Skins');
    await page.until('document.images[0].naturalWidth');
    await app.page('canvas');
    await app.page('toolbar');

    const { width, height } = await app.window('settings');
    await expect
      .poll(() => page.evaluate('[innerWidth, innerHeight, devicePixelRatio]'))
      .toEqual([Math.ceil(width / scale), Math.ceil(height / scale), scale]);
    expect(app.relay.problems).toEqual([]);
  });

  test('the policy is in force', async () => {
    const violation = await page.evaluate(`new Promise((resolve) => {
      addEventListener('securitypolicyviolation', (event) => resolve(event.effectiveDirective));
      fetch('https://foreign.invalid/').catch(() => {});
    })`);
    expect(violation).toBe('connect-src');
  });

  test('a command and a store write make the round trip', async () => {
    expect(await page.call('hotkey_list')).toContainEqual(
      expect.objectContaining({ name: 'hotkey_toolbar_toggle' }),
    );

    const text = '鼠标 🖱 "quoted" \\ \u2028 </script>';
    await setProbe(text);
    expect(await probe()).toBe(text);
    await expect.poll(() => app.store('probe.json')).toEqual({ probe: text });
  });

  test('a refused operation gives its text', async () => {
    await expect(page.call('plugin:webview|set_webview_zoom', { value: 2 })).rejects.toThrow(
      'Command plugin:webview|set_webview_zoom not allowed by ACL',
    );
  });

  test('a local file is served byte for byte', async () => {
    const file = join(app.desktop.folder, '图 #1%.bin');
    writeFileSync(
      file,
      Uint8Array.from({ length: 256 }, (_, byte) => byte),
    );
    const address = `http://asset.localhost/${encodeURIComponent(app.nativePath(file))}`;
    const fetched = await page.evaluate(`fetch('${address}')
      .then(async (answer) => [...new Uint8Array(await answer.arrayBuffer())])`);
    expect(fetched).toEqual([...readFileSync(file)]);
  });

  test('a view stays on its origin and opens no window', async () => {
    // The development server's address, too, is taken only by the build made for it.
    const foreign = ['https://foreign.invalid/', `${origin}.foreign.invalid/`, developmentServer];
    for (const address of foreign) {
      await page.evaluate(`void location.assign('${address}')`);
      await app.untilLogged(`settings: refused to navigate to "${address}"`);
    }
    expect(await page.evaluate('location.origin')).toBe(origin);
    expect(await page.view.raise('newWindow', 'file:///C:/windows/notepad.exe')).toBe(true);
    await app.untilLogged('not a web, mail or telephone link');
  });

  test('a frame may go only where its page may', async () => {
    // The policy would stop such a frame first, so the runtime's event is raised directly.
    for (const address of ['https://foreign.invalid/', 'http://asset.localhost/C%3A%2F']) {
      expect(await page.view.raise('frameNavigating', address)).toBe(true);
      await app.untilLogged(`settings: refused to navigate to "${address}"`);
    }
    expect(await page.view.raise('frameNavigating', `${origin}/favicon.ico`)).toBe(false);
  });

  test('a call is refused from a foreign origin, and the same call is taken from our own', async () => {
    await setProbe('before');
    const call = await page.evaluate<string>(`new Promise((resolve) => {
      const { postMessage } = chrome.webview;
      chrome.webview.postMessage = resolve;
      glintpoint.core.call('plugin:store|set', { path: 'probe.json', key: 'probe', value: 'after' });
      chrome.webview.postMessage = postMessage;
    })`);

    for (const source of [`${origin}.foreign.invalid/`, developmentServer]) {
      await page.view.raise('message', [source, call]);
      await app.untilLogged(`settings: refused a call: it comes from "${source}"`);
    }
    expect(await probe()).toBe('before');

    await page.view.raise('message', [`${origin}/settings`, call]);
    expect(await probe()).toBe('after');
  });

  test('a page whose process has crashed is loaded again', async () => {
    const session = await page.view.page.context().newCDPSession(page.view.page);
    session.send('Page.crash').catch(() => {}); // A crashed page gives no answer.
    await app.untilLogged("settings: the page's process ended (the render process exited)");
    await until('an answer to the new page', async () => version(await app.page('settings')));
  });

  test('after the end of the browser every window gets exactly one new view', async () => {
    const openViews = () => [...app.relay.views].filter((view) => !view.page?.isClosed());
    const labels = ['toolbar', 'canvas', 'settings'];
    for (const label of labels) await app.page(label);
    const before = openViews();
    const starts = app.relay.starts;
    for (const view of before) {
      void view.raise('failed', failedProcess.renderer);
      void view.raise('failed', failedProcess.browser);
      void view.raise('failed', failedProcess.browser);
    }

    await until('the old views to close', () => before.every((view) => view.page.isClosed()));
    // Until the old browser has let go of the data folder, a new one would fail.
    expect(app.relay.starts).toBe(starts);
    await app.relay.exitBrowser();
    for (const label of labels) await app.page(label);
    expect(app.relay.starts).toBe(starts + 1);
    expect(openViews()).toHaveLength(labels.length);
    for (const label of labels) expect(await version(await app.page(label))).toBeTypeOf('string');
  });

  test('a new browser that cannot start at once is tried again, and the window stays', async () => {
    const old = await app.page('toolbar');
    const starts = app.relay.starts;
    app.relay.failingStarts = 2;
    void old.view.raise('failed', failedProcess.browser);
    await until('the old view to close', () => old.view.page.isClosed());
    await app.relay.exitBrowser();

    expect(await version(await app.page('toolbar'))).toBeTypeOf('string');
    expect(app.relay.starts).toBe(starts + 3);
    expect(await app.bounds('toolbar')).toBeDefined();
  });

  test('the end told of an earlier browser is not taken for that of a browser that crashes later', async () => {
    // A browser ends normally, and the next view starts another (the stand-in keeps the old views).
    await app.relay.exitBrowser();
    await (await app.page('toolbar')).call('open_countdown_window');
    const countdown = await app.page('countdown');
    const starts = app.relay.starts;

    void countdown.view.raise('failed', failedProcess.browser);
    await until('the crashed view to close', () => countdown.view.page.isClosed());
    expect(app.relay.starts).toBe(starts);
    await app.relay.exitBrowser();
    expect(await version(await app.page('countdown'))).toBeTypeOf('string');
    expect(app.relay.starts).toBe(starts + 1);
  });
});

test('a start without a runtime says so once and fails', async () => {
  const app = await WindowsApp.prepare({ withoutRuntime: true });
  onTestFinished(() => app.stop());
  app.process = app.spawn();

  await app.untilLogged('WebView2 Runtime is needed');
  await until(
    'the message box',
    async () => (await app.desktop.focusedWindow())?.title === 'glintpoint',
  );
  await app.desktop.key('Return');
  expect(await app.exited()).toBe(1);
});
