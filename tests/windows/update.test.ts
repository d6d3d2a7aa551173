import { createHash } from 'node:crypto';
import {
  chmodSync,
  cpSync,
  existsSync,
  mkdirSync,
  readdirSync,
  readFileSync,
  rmSync,
  statSync,
} from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, test } from 'vitest';
import { openUpdatePage, refusalTests } from '../scenarios/update';
import { laterStart } from '../support/app';
import { projectPath, run } from '../support/processes';
import { ReleaseServer } from '../support/release-server';
import { until } from '../support/wait';
import { binFolder, WindowsApp } from './app';
import { equipment, windowsPath } from './wine';

let server: ReleaseServer;
let app: WindowsApp;

const installed = (path = '') => join(app.wine.driveC, 'Program Files/GlintPoint', path);
const shortcut = () =>
  join(app.wine.driveC, 'ProgramData/Microsoft/Windows/Start Menu/Programs/GlintPoint.lnk');
const uninstallEntry = () =>
  app.wine.run(
    'reg',
    'query',
    'HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\GlintPoint',
  );
const installer = (version: string) => join(server.folder, `setup-${version}.exe`);

async function makeInstaller(bin: string, version: string, env = {}) {
  await run(projectPath('packaging/make-installer'), [bin, version, installer(version)], {
    ...process.env,
    ...env,
  });
}

beforeAll(async () => {
  server = await ReleaseServer.start();
  await server.publish('1.0.2', Buffer.from('nothing new'));

  // The old version updates from our server; the new one is what ships, and is signed.
  const oldBin = join(server.folder, 'bin');
  cpSync(binFolder, oldBin, { recursive: true });
  cpSync(equipment('updatable/pellow-desktop.exe'), join(oldBin, 'pellow-desktop.exe'));
  const signer = join(server.folder, 'signer.p12');
  await run('openssl', [
    'pkcs12',
    '-export',
    '-passout',
    'pass:',
    '-in',
    server.certificate,
    '-inkey',
    join(server.folder, 'tls.key'),
    '-out',
    signer,
  ]);
  await Promise.all([
    makeInstaller(oldBin, '1.0.2'),
    makeInstaller(binFolder, '1.0.3', { GLINTPOINT_CERTIFICATE: signer }),
  ]);

  app = await WindowsApp.prepare({
    stores: laterStart,
    program: 'C:\\Program Files\\GlintPoint\\pellow-desktop.exe',
    env: server.env,
  });
  await app.wine.run(equipment('trust_certificate.exe'), windowsPath(server.certificate));
  await app.wine.run(installer('1.0.2'), '/S');
  await app.launch();
}, 300_000);

afterAll(async () => {
  await app.stop();
  server.stop();
});

test('the installer brings the programs, the skins, the notices and a Start-menu entry', async () => {
  expect(statSync(installer('1.0.3')).size).toBeLessThan(20_000_000);
  expect(existsSync(installed('resources/skins/huojian_left.png'))).toBe(true);
  expect(readFileSync(installed('third-party-notices.txt'), 'utf8')).toMatch(
    /libgcrypt[^]*@tldraw/,
  );
  expect(existsSync(shortcut())).toBe(true);
  await app.untilLogged('Client connected!');
});

refusalTests(() => ({ app, server }));

test('an update replaces the program and starts it again', async () => {
  await server.publish('1.0.3', readFileSync(installer('1.0.3')));
  await (await openUpdatePage(app)).click({ text: 'Update Now' });
  expect(await app.exited()).toBe(0);

  await app.untilLogged('this build has no update endpoint');
  await app.page('toolbar');
  expect(await uninstallEntry()).toMatch(/DisplayVersion\s+REG_SZ\s+1\.0\.3/);
  for (const program of ['pellow-desktop.exe', 'pellow-topcursor.exe', 'uninstall.exe']) {
    await run('osslsigncode', [
      'extract-signature',
      '-in',
      installed(program),
      '-out',
      join(server.folder, `${program}.signature`),
    ]);
  }
});

/** Each file of the installation by its path, with a digest of its bytes and its read-only mark. */
function installedFiles() {
  const paths = readdirSync(installed(), { recursive: true, encoding: 'utf8' });
  return Object.fromEntries(
    paths
      .filter((path) => statSync(installed(path)).isFile())
      .map((path) => [
        path,
        {
          digest: createHash('sha256')
            .update(readFileSync(installed(path)))
            .digest('hex'),
          readOnly: isReadOnly(installed(path)),
        },
      ]),
  );
}

// Wine marks a file read-only by taking away its write permissions.
const isReadOnly = (path: string) => (statSync(path).mode & 0o222) === 0;

/** Makes one file of the installation impossible to replace; gives what undoes it. */
type Blocker = () => Promise<() => Promise<void>>;

// The installer cannot write a file where a folder of that name stands.
const folderInTheWay: Blocker = async () => {
  const blocked = installed('third-party-notices.txt');
  rmSync(blocked);
  mkdirSync(blocked);
  return async () => rmSync(blocked, { recursive: true });
};

// As another user's copy of the program would, which the installer leaves running.
const heldOpen: Blocker = async () => {
  const holder = app.wine.spawn(equipment('hold_file.exe'), [
    'C:\\Program Files\\GlintPoint\\pellow-topcursor.exe',
  ]);
  let said = '';
  holder.stderr.on('data', (text) => (said += text));
  await until('the file to be held', () => said.includes('holding'));
  return async () => {
    holder.kill('SIGKILL');
    await until('the holder to end', () => app.desktop.processes('hold_file.exe').length === 0);
  };
};

// The check clears the mark to try the file, as the installer does to write it, and must put it
// back when the file cannot be written.
const heldOpenReadOnly: Blocker = async () => {
  const marked = installed('pellow-topcursor.exe');
  const { mode } = statSync(marked);
  chmodSync(marked, mode & ~0o222);
  const release = await heldOpen();
  return async () => {
    await release();
    chmodSync(marked, mode);
  };
};

/** Runs the old installer over the new version, which it cannot replace. */
async function updateThatFails(mode: string, starts: number) {
  const before = installedFiles();
  // As the program starts it, so that the program that it starts again has the same surroundings.
  const setup = app.wine.spawn(installer('1.0.2'), [mode, '/R'], server.env);
  if (mode === '/P') {
    await until(
      'the error',
      async () =>
        (await app.wine.windows()).filter(({ className }) => className === '#32770').length === 2,
    );
    expect(app.desktop.processes('pellow-desktop.exe')).toEqual([]);
    await until(
      'the error to have the keyboard',
      async () => ((await app.desktop.focusedWindow())?.height ?? 999) < 200,
    );
    await app.desktop.key('Escape');
    // A failed installer stays open until it is closed, and only then is its failure handled.
    await until(
      'the error to go',
      async () =>
        (await app.wine.windows()).filter(({ className }) => className === '#32770').length === 1,
    );
    expect(app.desktop.processes('pellow-desktop.exe')).toEqual([]);
    await app.desktop.key('Escape');
  }
  await until('the installer to end', () => setup.exitCode !== null);
  expect(setup.exitCode).toBe(2);
  await app.untilLogged('启动成功', starts);
  expect(installedFiles()).toEqual(before);
  expect(await uninstallEntry()).toMatch(/DisplayVersion\s+REG_SZ\s+1\.0\.3/);
}

test.each<[string, string, Blocker]>([
  ['another program holds a program file open', '/P', heldOpen],
  ['a folder stands where a file must go', '/S', folderInTheWay],
  ['another program holds a read-only program file open', '/S', heldOpenReadOnly],
])(
  'an update that cannot replace every file, as %s, changes none, fails and starts the program again (%s)',
  async (_, mode, block) => {
    const starts = app.log().split('启动成功').length;
    const unblock = await block();
    try {
      await updateThatFails(mode, starts);
    } finally {
      await unblock();
    }
  },
);

const shellsStartingTheProgram = () =>
  app.desktop.processes('explorer.exe').filter(({ pid }) => {
    try {
      return readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('pellow-desktop.exe');
    } catch {
      return false; // It has ended.
    }
  });

test('with its full interface the installer starts the program once, from its last page', async () => {
  const starts = app.log().split('启动成功').length;
  const setup = app.wine.spawn(installer('1.0.2'), ['/R'], server.env);
  const click = (button: string) =>
    until(`the button "${button}"`, () =>
      app.wine.run(equipment('click_button.exe'), button).then(
        () => true,
        () => false,
      ),
    );
  await click('Install');
  await click('Finish');
  await until('the installer to end', () => setup.exitCode !== null);
  expect(setup.exitCode).toBe(0);
  expect(await uninstallEntry()).toMatch(/DisplayVersion\s+REG_SZ\s+1\.0\.2/);

  // Each start goes through a shell of its own; a second start hands itself over to the first,
  // which opens the settings, and ends.
  await app.untilLogged('启动成功', starts);
  await until(
    'the starts to be over',
    () =>
      shellsStartingTheProgram().length === 0 &&
      app.desktop.processes('pellow-desktop.exe').length === 1,
  );
  // Answered after what a hand-over has asked of the program.
  await (await app.page('toolbar')).call('plugin:window|is_visible');
  expect(await app.bounds('settings')).toBeUndefined();
});

test('the installer ends a running copy, and says when the runtime is missing', async () => {
  await app.wine.run('reg', 'delete', 'HKCU\\Software\\Microsoft\\EdgeUpdate', '/f');
  const setup = app.wine.spawn(installer('1.0.2'), ['/P']);
  await until(
    'the message',
    async () =>
      (await app.wine.windows()).filter(({ className }) => className === '#32770').length === 2,
  );
  expect(app.desktop.processes('pellow-desktop.exe')).toEqual([]);
  expect(app.overlayLog()).toMatch(/(Server has disconnected|CloseRequested)/);
  await until(
    'the message to have the keyboard',
    async () => ((await app.desktop.focusedWindow())?.height ?? 999) < 200,
  );
  await app.desktop.key('Return');
  await until('the installer to end', () => setup.exitCode !== null);
  expect(await uninstallEntry()).toMatch(/DisplayVersion\s+REG_SZ\s+1\.0\.2/);
});

test("the uninstaller removes the program and keeps the user's data", async () => {
  await app.wine.run(installed('uninstall.exe'), '/S');
  await until('the folder to go', () => !existsSync(installed()));
  await until('the entry to go', () =>
    uninstallEntry().then(
      () => false,
      () => true,
    ),
  );
  expect(existsSync(shortcut())).toBe(false);
  expect(app.store('hotkeys.json')).toHaveProperty('hotkey_tool_darw');
});
