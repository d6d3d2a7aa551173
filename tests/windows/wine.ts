import { spawn } from 'node:child_process';
import { cpSync, existsSync, mkdirSync, renameSync, rmSync, symlinkSync } from 'node:fs';
import { userInfo } from 'node:os';
import { join } from 'node:path';
import { Desktop, type DesktopOptions } from '../support/desktop';
import { projectPath, run, type Environment } from '../support/processes';

const template = projectPath('build/wine-prefix');

const settings = {
  WINEARCH: 'win64',
  WINEDEBUG: '-all',
  // With its debugger on, a program that crashes would hang.
  WINEDLLOVERRIDES: 'mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d',
  // Wine's server kills a program that has not ended half a second after it has let go of the
  // server, and the graphics library's cache of shaders waits for a thread of its own at that
  // point: on a busy machine a test program that had passed was ended that way. Each desktop has
  // a home of its own, so that cache was always empty anyway.
  MESA_SHADER_CACHE_DISABLE: 'true',
};

/**
 * Starts Wine with an address layout that does not change from one start to the next. This Wine
 * has no preloader, so the kernel may put the loader's heap anywhere in the gigabyte that follows
 * it, and where that heap covers the page which every Windows process has at a fixed address the
 * start fails with status 1 and, Wine's messages being off, says nothing: about one start in several
 * thousand. Without the randomness the heap begins just past the loader, far below that page.
 * Processes that a program starts inherit the layout.
 */
export const wineCommand = (args: (string | number)[]): [string, string[]] => [
  'setarch',
  ['-R', 'wine', ...args.map(String)],
];

export const windowsPath = (path: string) => `Z:${path.replaceAll('/', '\\')}`;
export const equipment = (name: string) => projectPath(`build/windows/equipment/${name}`);

/** Makes the prefix that every test copies; Vitest runs this once, before the tests. */
export async function setup() {
  if (existsSync(template)) return;
  const unfinished = `${template}.unfinished`;
  rmSync(unfinished, { recursive: true, force: true });
  const env = {
    PATH: process.env.PATH,
    HOME: projectPath('build'),
    LC_ALL: 'C.UTF-8',
    ...settings,
    WINEPREFIX: unfinished,
  };
  await run(...wineCommand(['wineboot', '--init']), env);
  await run(...wineCommand(['winecfg', '-v', 'win10']), env);
  // Windows never activates a window that refuses activation, as the overlay's does. Wine does,
  // when another window goes, and then hands the overlay's window to the window manager, which
  // frames it. When a click hides the skin, the X server gives that click's release to the frame,
  // which stays under the pointer until the manager has caught up: Wine never hears the release
  // and counts the button as held, and the skin shows it held, until the next click. So the
  // overlay programs keep their windows from the manager.
  for (const program of ['pellow-cursor.exe', 'pellow-topcursor.exe']) {
    const key = `HKCU\\Software\\Wine\\AppDefaults\\${program}\\X11 Driver`;
    await run(...wineCommand(['reg', 'add', key, '/v', 'Managed', '/d', 'N', '/f']), env);
  }
  await run('wineserver', ['--wait'], env);
  renameSync(unfinished, template);
}

/** A Windows of its own on a private desktop. */
export class Wine {
  readonly env: Environment;
  readonly driveC: string;
  /** The user's folder that holds "Roaming" and "Local". */
  readonly appData: string;

  private constructor(readonly desktop: Desktop) {
    this.env = { ...desktop.env, ...settings, WINEPREFIX: join(desktop.folder, 'wine') };
    this.driveC = join(this.env.WINEPREFIX!, 'drive_c');
    this.appData = join(this.driveC, 'users', userInfo().username, 'AppData');
  }

  static async start(options: DesktopOptions = {}) {
    const wine = new Wine(await Desktop.start({ ...options, focusOnClick: false }));
    // Windows' own folder is large and no test changes it, so it is shared.
    const system = join(template, 'drive_c/windows');
    mkdirSync(wine.env.WINEPREFIX!, { mode: 0o700 });
    cpSync(template, wine.env.WINEPREFIX!, {
      recursive: true,
      verbatimSymlinks: true,
      filter: (path) => path !== system,
    });
    symlinkSync(system, join(wine.driveC, 'windows'));

    // The server and the services outlive these calls, and must not inherit a pipe that we wait on.
    await wine.desktop.run(
      'sh',
      '-c',
      `exec env "$@" sh -c 'wineserver -p && setarch -R wine wineboot' >/dev/null 2>&1`,
      'sh',
      ...Object.entries(wine.env).map(([name, value]) => `${name}=${value}`),
    );
    if (options.scale === 2) await wine.setValue('HKCU\\Control Panel\\Desktop', 'LogPixels', 192);
    return wine;
  }

  spawn(program: string, args: string[] = [], env: Environment = {}) {
    return spawn(...wineCommand([program, ...args]), {
      env: { ...this.env, ...env },
      stdio: ['ignore', 'ignore', 'pipe'],
    });
  }

  run(program: string, ...args: (string | number)[]) {
    return run(...wineCommand([program, ...args]), this.env);
  }

  setValue(key: string, name: string, value: string | number) {
    return this.run(
      'reg',
      'add',
      key,
      '/v',
      name,
      '/t',
      typeof value === 'string' ? 'REG_SZ' : 'REG_DWORD',
      '/d',
      value,
      '/f',
    );
  }

  /** The visible windows as Windows sees them, the topmost first, with the X window of each. */
  async windows() {
    const rows = (await this.run(equipment('list_windows.exe'))).split('\r\n').filter(Boolean);
    return rows.map((row) => {
      const [className = '', ...numbers] = row.split('|');
      const [x = 0, y = 0, width = 0, height = 0, xWindow = 0] = numbers.map(Number);
      return { className, bounds: { x, y, width, height }, xWindow: xWindow || undefined };
    });
  }
}
