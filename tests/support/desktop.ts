import { spawn, type ChildProcess } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { Picture, type Point, type Rect } from './picture';
import { kill, markedProcesses, projectPath, run, type Environment } from './processes';
import { until } from './wait';

export interface DesktopOptions {
  /** Each is 1920 by 1080; the second lies to the right. */
  monitors?: 1 | 2;
  scale?: 1 | 2;
  /**
   * Whether the window manager focuses and raises a window that is clicked, as GTK's windows need.
   * Wine's windows take a click as those of Windows do, without it, and the manager's way can cost
   * presses: see the desktop's script.
   */
  focusOnClick?: boolean;
}

export interface XWindow extends Rect {
  id: string;
  title: string;
  /** The program's name for Wine's windows, such as "pellow-desktop.exe". */
  instance: string;
  /** The label, for the windows of the Linux programs. */
  role: string;
}

const buttons = { left: 1, middle: 2, right: 3 };
export type Button = keyof typeof buttons;

/** A private X11 desktop with folders of its own, worked with real mouse and keyboard input. */
export class Desktop {
  private constructor(
    readonly folder: string,
    /** For the programs that are to run on this desktop. All of them end with it. */
    readonly env: Environment,
    private readonly session: ChildProcess,
    private readonly monitors: number,
  ) {}

  static async start({ monitors = 1, scale = 1, focusOnClick = true }: DesktopOptions = {}) {
    const folder = mkdtempSync(join(tmpdir(), 'glintpoint-'));
    const env = {
      PATH: process.env.PATH,
      LC_ALL: 'C.UTF-8',
      HOME: folder,
      XDG_CONFIG_HOME: join(folder, 'config'),
      XDG_DATA_HOME: join(folder, 'data'),
      XDG_RUNTIME_DIR: folder,
      NO_AT_BRIDGE: '1',
    };
    const clicks = focusOnClick ? 'focus' : 'pass';
    const session = spawn(projectPath('scripts/lib/desktop'), [folder, String(monitors), clicks], {
      env,
    });
    for await (const line of createInterface(session.stdout)) {
      const [DISPLAY, DBUS_SESSION_BUS_ADDRESS] = line.split(' ');
      const own = {
        DISPLAY,
        DBUS_SESSION_BUS_ADDRESS,
        GDK_SCALE: String(scale),
        TEST_DESKTOP: folder,
      };
      return new Desktop(folder, { ...env, ...own }, session, monitors);
    }
    throw new Error(`the desktop did not start:\n${readFileSync(join(folder, 'desktop.log'))}`);
  }

  async stop() {
    await until('the programs to end', () => {
      const living = this.processes();
      living.forEach(({ pid }) => kill(pid));
      return living.length === 0;
    });
    this.session.stdin!.end();
    await once(this.session, 'exit');
    rmSync(this.folder, { recursive: true, force: true });
  }

  /** What has been started with `env`, directly or not; with `name`, only that program. */
  processes(name = '') {
    return markedProcesses(`TEST_DESKTOP=${this.folder}`).filter(({ program }) =>
      program.endsWith(name),
    );
  }

  run(program: string, ...args: (string | number)[]) {
    return run(program, args, this.env);
  }

  /** With one monitor, the system pointer is part of the picture. */
  async screenshot() {
    if (this.monitors === 1) return this.framebuffer();
    // Not xwd: it pieces the picture together from the windows, and loses their transparency.
    const file = join(this.folder, 'screen.png');
    await this.run('scrot', '--silent', '--overwrite', '--quality', 90, file);
    return Picture.fromPng(file);
  }

  /** The screen as the X server that has one monitor holds it, read at once. */
  framebuffer() {
    return Picture.fromXwd(readFileSync(join(this.folder, 'Xvfb_screen0')));
  }

  /** Waits until the screen passes `check`, and gives that screenshot. */
  untilScreen(what: string, check: (screen: Picture) => boolean) {
    return until(what, async () => {
      const screen = await this.screenshot();
      return check(screen) && screen;
    });
  }

  async setBackground(picture: Picture) {
    const file = join(this.folder, 'background.png');
    picture.save(file);
    await this.run('hsetroot', '-root', '-tile', file);
  }

  /** The windows on the screen, the topmost first. */
  async windows(): Promise<XWindow[]> {
    const tree = await this.run('xwininfo', '-root', '-tree');
    const row = /^ +(0x\w+) (?:"(.*)"|\(has no name\)): \("(.*?)" .* (\d+x\d+)\S+ +\S+$/gm;
    const found = Array.from(
      tree.matchAll(row),
      async ([, id = '', title = '', instance = '', size]) => {
        // Toolkits keep many windows of one pixel for their own use. The others are asked again:
        // in the tree, a window that is about to be shown may still have its first size.
        const bounds = size !== '1x1' && (await this.boundsOf(id));
        if (!bounds) return [];
        const property = await this.run('xprop', '-id', id, 'WM_WINDOW_ROLE').catch(() => '');
        return [{ id, title, instance, role: /"(.*)"/.exec(property)?.[1] ?? '', ...bounds }];
      },
    );
    return (await Promise.all(found)).flat();
  }

  /** Nothing while that window is hidden or gone. */
  async boundsOf(id: string): Promise<Rect | undefined> {
    const facts = await this.run('xwininfo', '-id', id).catch(() => '');
    if (!facts.includes('IsViewable')) return undefined;
    const fact = (name: string) => Number(new RegExp(`${name}: +(-?\\d+)`).exec(facts)![1]);
    return {
      x: fact('Absolute upper-left X'),
      y: fact('Absolute upper-left Y'),
      width: fact('Width'),
      height: fact('Height'),
    };
  }

  /** Waits for a window on the screen, by its role or its title or by a test of its own. */
  window(name: string | ((window: XWindow) => boolean)) {
    const matches =
      typeof name === 'string' ? ({ role, title }: XWindow) => [role, title].includes(name) : name;
    return until(`the window ${name}`, async () => (await this.windows()).find(matches));
  }

  async focusedWindow() {
    const id = Number(await this.run('xdotool', 'getactivewindow').catch(() => ''));
    return (await this.windows()).find((window) => Number(window.id) === id);
  }

  /** The last step is a relative one, because only that raises the raw event of a real mouse. */
  async move({ x, y }: Point) {
    const step = x > 0 ? 1 : -1;
    await this.run('xdotool', 'mousemove', x - step, y, 'mousemove_relative', '--', step, 0);
  }

  /** Clicks in a row go in one go, each once the X server has played the one before: see the script. */
  async click(at?: Point, button: Button = 'left', times = 1) {
    if (at) await this.move(at);
    await this.beforePress();
    const clicks = projectPath('tests/support/click.py');
    await (times === 1
      ? this.run('xdotool', 'click', buttons[button])
      : this.run('python3', clicks, buttons[button], times, 20));
  }

  async press(button: Button = 'left') {
    await this.beforePress();
    await this.run('xdotool', 'mousedown', buttons[button]);
  }

  async release(button: Button = 'left') {
    await this.run('xdotool', 'mouseup', buttons[button]);
  }

  /** `held` is awaited at the far end, before the button is let go. */
  async drag(from: Point, to: Point, held?: () => Promise<unknown>) {
    const steps = 8;
    await this.move(from);
    await this.press();
    for (let step = 1; step <= steps; step++) {
      const between = (start: number, end: number) =>
        Math.round(start + ((end - start) * step) / steps);
      await this.move({ x: between(from.x, to.x), y: between(from.y, to.y) });
    }
    await held?.();
    await this.release();
  }

  /** Positive notches turn the wheel away from the user. */
  async wheel(notches: number) {
    await this.run(
      'xdotool',
      'click',
      '--repeat',
      Math.abs(notches),
      '--delay',
      20,
      notches > 0 ? 4 : 5,
    );
  }

  /** Run before the keyboard is used, and before a button goes down; see `WindowsApp`. */
  beforeKeys = async () => {};
  beforePress = async () => {};

  /** Each is a combination such as "ctrl+2" or "Escape". */
  async key(...combinations: string[]) {
    await this.beforeKeys();
    await this.run('xdotool', 'key', ...combinations);
  }

  async holdingKey(key: string, action: () => Promise<unknown>) {
    await this.beforeKeys();
    await this.run('xdotool', 'keydown', key);
    await action().finally(() => this.run('xdotool', 'keyup', key));
  }

  async type(text: string) {
    await this.beforeKeys();
    await this.run('xdotool', 'type', '--', text);
  }
}
