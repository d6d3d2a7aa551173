import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, test } from 'vitest';
import { openUpdatePage, refusalTests } from '../scenarios/update';
import { laterStart } from '../support/app';
import { projectPath } from '../support/processes';
import { redirect, ReleaseServer, send } from '../support/release-server';
import { until } from '../support/wait';
import { LinuxApp } from './app';

let server: ReleaseServer;
let app: LinuxApp;

/** A program that writes its arguments into the home folder. */
const recorder = (file: string) => Buffer.from(`#!/bin/sh\necho "$@" > "$HOME/${file}"\n`);
const recorded = (file: string) =>
  until(file, () => readFileSync(join(app.desktop.folder, file), 'utf8'));

beforeAll(async () => {
  server = await ReleaseServer.start();
  await server.publish('1.0.2', recorder('installed'));
  const shell = join(server.folder, 'bin');
  mkdirSync(shell);
  writeFileSync(join(shell, 'xdg-open'), recorder('opened'), { mode: 0o755 });
  app = await LinuxApp.start({
    stores: laterStart,
    program: projectPath('build/linux/equipment/updatable/pellow-desktop'),
    env: { ...server.env, PATH: `${shell}:${process.env.PATH}` },
    // The program has no switch for trusting a certificate, so it gets a system that does.
    wrapper: [
      'bwrap',
      '--dev-bind',
      '/',
      '/',
      '--ro-bind',
      server.certificate,
      '/etc/ssl/certs/ca-certificates.crt',
    ],
  });
});

afterAll(async () => {
  await app.stop();
  server.stop();
});

refusalTests(() => ({ app, server }));

test('a failed check says so, in the update window and on the About page', async () => {
  server.routes = {};
  const page = await openUpdatePage(app);
  await page.untilText('Could not check for updates');
  await page.click({ text: 'Later' });
  await app.untilGone('update');

  await (await app.page('toolbar')).call('open_settings_window', { path: 'about' });
  const about = await app.page('settings');
  await about.click({ text: 'Check for Updates' });
  await about.untilText('Could not check for updates');

  await server.publish('1.0.3', recorder('installed'));
  await about.click({ text: 'Check for Updates' });
  await app.untilGone('settings');
  await (await app.page('update')).click({ text: 'Later' });
  await app.untilGone('update');
});

test('release notes run nothing, and their links open outside', async () => {
  const notes = [
    '## What is new',
    '- [Read more](https://example.com/news)\n- [Trap](javascript:alert(1))\n- [Inside](/settings)',
    '<img src="x" onerror="window.hacked = 1"><script>window.hacked = 1</script>',
    '<div style="position: fixed; inset: 0">Cover</div><iframe src="/toolbar"></iframe>',
  ].join('\n\n');
  await server.publish('1.0.3', recorder('installed'), { notes });
  server.routes['/manifest/manifest.json'] = send('{"min_version": "nonsense"}');
  const page = await openUpdatePage(app);

  await page.click({ text: 'Read more' });
  expect(await recorded('opened')).toBe('https://example.com/news\n');
  expect(await page.evaluate(`document.querySelector('main h2').textContent`)).toBe('What is new');
  expect(await page.evaluate(`document.querySelector('main').innerHTML`)).not.toMatch(
    /hacked|javascript|style=|iframe|\/settings/,
  );
  await page.click({ text: 'Later' });
  await app.untilGone('update');
});

test('the About page finds the update at once while it downloads', async () => {
  const content = Buffer.alloc(100_000, 'package');
  await server.publish('1.0.3', content);
  let finish = () => {};
  server.routes['/package'] = (response) => {
    response.writeHead(200, { 'Content-Length': content.length }).write(content.subarray(0, 1000));
    // Not the signed bytes, so that nothing is installed.
    finish = () => response.end(Buffer.alloc(content.length - 1000));
  };
  const page = await openUpdatePage(app);
  await page.click({ text: 'Update Now' });
  await page.untilText('Downloading 1.00%');

  await (await app.page('toolbar')).call('open_settings_window', { path: 'about' });
  const about = await app.page('settings');
  await about.untilText('Check for Updates');
  // The update window stays on top, over the button. The window may close before it can answer.
  await about
    .evaluate(
      `[...document.querySelectorAll('button')].find((b) => b.textContent === 'Check for Updates').click()`,
    )
    .catch((error: Error) => {
      if (!error.message.includes('the view has gone')) throw error;
    });
  await app.untilGone('settings');
  expect(await page.text()).toContain('Downloading 1.00%');

  finish();
  await page.untilText('The update could not be downloaded or verified');
  await page.click({ text: 'Later' });
  await app.untilGone('update');
});

test('an update window opened again during a download follows it, and installs', async () => {
  const content = Buffer.alloc(100_000, '\n');
  recorder('joined').copy(content);
  await server.publish('1.0.3', content);
  const stalled: (() => void)[] = [];
  server.routes['/package'] = (response) => {
    response.writeHead(200, { 'Content-Length': content.length }).write(content.subarray(0, 1000));
    stalled.push(() => response.end(content.subarray(1000)));
  };
  const logged = app.log().length;
  const first = await openUpdatePage(app);
  await first.click({ text: 'Update Now' });
  await first.untilText('Downloading 1.00%');
  // Where there is no Later, the system's own key still closes the window.
  await app.desktop.key('alt+F4');
  await app.untilGone('update');

  const second = await openUpdatePage(app);
  await second.click({ text: 'Update Now' });
  await second.untilText('Downloading 1.00%');
  expect(stalled).toHaveLength(1);
  stalled[0]!();
  expect(await recorded('joined')).toBe('/P /R\n');
  expect(await app.exited()).toBe(0);
  expect(app.log().slice(logged)).not.toContain('[host::updater]');

  server.routes = {};
  await app.launch();
});

test('a forced update closes the other windows, shows its progress and runs the package', async () => {
  const content = Buffer.alloc(1000, '\n');
  recorder('installed').copy(content);
  await server.publish('1.1.0', content);
  let finish = () => {};
  Object.assign(server.routes, {
    '/manifest/manifest.json': send('{"min_version": "1.0.3"}'),
    '/package': redirect('/moved'),
  });
  server.routes['/moved'] = (response) => {
    response.writeHead(200, { 'Content-Length': content.length }).write(content.subarray(0, 250));
    finish = () => response.end(content.subarray(250));
  };

  await app.relaunch();
  await app.untilLogged('发现新版本: 1.1.0');
  const page = await app.page('update');
  await page.untilText('Update Now');
  expect(await page.text()).toMatch(/New Version: 1.1.0\s+Please update to the latest version/);
  expect(await page.has({ text: 'Later' })).toBe(false);
  await app.untilGone('toolbar');

  await page.click({ text: 'Update Now' });
  await page.untilText('Downloading 25.00%');
  finish();
  expect(await recorded('installed')).toBe('/P /R\n');
  expect(await app.exited()).toBe(0);
});
