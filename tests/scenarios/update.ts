import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { expect, test } from 'vitest';
import type { App } from '../support/app';
import { redirect, send, type Handler, type ReleaseServer } from '../support/release-server';

const content = Buffer.alloc(200_000, 'package');

const stall: Handler = (response) =>
  response.writeHead(200, { 'Content-Length': content.length }).write(content.subarray(0, 1000));

/** Opens the update window for what the server offers now. */
export async function openUpdatePage(app: App) {
  await (await app.page('toolbar')).call('open_update_window');
  return app.page('update');
}

/** For a running program that trusts the server, which has offered it nothing newer so far. */
export function refusalTests(context: () => { app: App; server: ReleaseServer }) {
  test('a release that is not newer is no update', async () => {
    const { app } = context();
    await app.untilLogged('[pellow_desktop_lib::window::update] 没有发现新版本, 当前版本 1.0.2');
    expect(await app.bounds('update')).toBeUndefined();
  });

  test.each<[string, { signer?: string; url?: string; serve?: Handler }, RegExp]>([
    [
      'a changed package',
      { serve: send(Buffer.from(content).fill(0, 7, 8)) },
      /signature is not valid: it does not match/,
    ],
    [
      'a cut package',
      { serve: send(content.subarray(1000)) },
      /signature is not valid: it does not match/,
    ],
    ["a stranger's signature", { signer: 'stranger' }, /made with another key/],
    ['plain HTTP', { url: 'http://localhost:9/package' }, /only HTTPS is allowed/],
    [
      'a redirect to plain HTTP',
      { serve: redirect('http://localhost:9/package') },
      /only HTTPS is allowed/,
    ],
    ['a server that is down', { url: 'https://localhost:9/package' }, /cannot fetch .*connect/i],
    ['a server that stalls', { serve: stall }, /cannot fetch/],
  ])('%s is refused, and the window can be left', async (_, { serve, ...release }, reason) => {
    const { app, server } = context();
    await server.publish('1.0.3', content, release);
    if (serve) server.routes['/package'] = serve;
    const page = await openUpdatePage(app);
    const logged = app.log().length;

    await page.click({ text: 'Update Now' });
    await page.untilText('The update could not be downloaded or verified');
    expect(app.log().slice(logged)).toMatch(reason);
    await expect(page.call('plugin:updater|install')).rejects.toThrow(
      'no update has been downloaded',
    );
    expect(existsSync(join(app.folders.localData, 'update'))).toBe(false);

    expect(await page.has({ text: 'Update Now' })).toBe(true);
    await page.click({ text: 'Later' });
    await app.untilGone('update');
  });

  test('a certificate for another name is refused', async () => {
    const { app, server } = context();
    await server.publish('1.0.3', content, {
      url: `https://${server.host.replace('localhost', '127.0.0.1')}/package`,
    });
    const page = await app.page('toolbar');
    await page.call('plugin:updater|check');
    await expect(page.call('plugin:updater|download', { channel: 0 })).rejects.toThrow(
      /certificate/i,
    );
  });
}
