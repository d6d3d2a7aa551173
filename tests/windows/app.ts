import { execFileSync, type ChildProcess } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { App, identifier, trayItems, type AppOptions, type TrayItem } from '../support/app';
import type { Button } from '../support/desktop';
import { Page, type Target } from '../support/page';
import { centreOf, Picture, type Point, type Rect } from '../support/picture';
import { lastLines } from '../support/failure-record';
import { projectPath } from '../support/processes';
import { until } from '../support/wait';
import { Relay, type View } from './stand-in/relay';
import { equipment, windowsPath, Wine } from './wine';

export const binFolder = projectPath('build/windows/bin');

const runtimeKey =
  'HKCU\\Software\\Microsoft\\EdgeUpdate\\ClientState\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}';

const keyNames: Record<string, string> = {
  ctrl: 'Control',
  alt: 'Alt',
  shift: 'Shift',
  super: 'Meta',
  space: 'Space',
  minus: 'Minus',
  Return: 'Enter',
  BackSpace: 'Backspace',
  Up: 'ArrowUp',
  Down: 'ArrowDown',
  Left: 'ArrowLeft',
  Right: 'ArrowRight',
};

export interface WindowsAppOptions extends AppOptions {
  withoutRuntime?: boolean;
}

/** The page lives in Chromium and not on the desktop, so its input goes straight there. */
export class ChromiumPage extends Page {
  constructor(readonly view: View) {
    super();
  }

  async evaluate<Value>(expression: string) {
    const { value, error } = JSON.parse(
      await this.view.page
        .evaluate<string>(`(async () => JSON.stringify({ value: await (${expression}) }))()
        .catch((error) => JSON.stringify({ error: String(error) }))`),
    );
    if (error !== undefined) throw new Error(error);
    return value as Value;
  }

  move({ x, y }: Point) {
    return this.view.page.mouse.move(x, y);
  }

  press(button?: Button) {
    return this.view.page.mouse.down({ button });
  }

  release(button?: Button) {
    return this.unlessItCloses(this.view.page.mouse.up({ button }));
  }

  async doubleClick(target: Target) {
    const { x, y } = centreOf(await this.boundsOf(target));
    await this.view.page.mouse.dblclick(x, y);
  }

  key(combination: string) {
    const keys = combination.split('+').map((name) => keyNames[name] ?? name);
    return this.unlessItCloses(this.view.page.keyboard.press(keys.join('+')));
  }

  type(text: string) {
    return this.view.page.keyboard.type(text);
  }

  /** Input that closes the window has done its work, though the page cannot say so any more. */
  private unlessItCloses(input: Promise<void>) {
    return input.catch((error: Error) => {
      if (!error.message.includes('closed')) throw error;
    });
  }
}

export class WindowsApp extends App {
  private backdrop?: ChildProcess;

  private constructor(
    readonly wine: Wine,
    readonly relay: Relay,
    options: WindowsAppOptions,
  ) {
    const folders = {
      appData: join(wine.appData, 'Roaming', identifier),
      localData: join(wine.appData, 'Local', identifier),
      overlayLogs: join(wine.appData, 'Local/rev.ezezovevo.vovizoz/logs'),
    };
    super(wine.desktop, folders, options);
    wine.env.STAND_IN_PORT = String(relay.port);
    wine.desktop.beforeKeys = () => this.keepKeyboardInWine();
    wine.desktop.beforePress = () => this.readyForPress();
  }

  /** A Windows with the stand-in runtime, on which the program does not run until `launch`. */
  static async prepare(options: WindowsAppOptions = {}) {
    const wine = await Wine.start(options);
    const app = new WindowsApp(
      wine,
      await Relay.start(join(wine.desktop.folder, 'chromium'), wine.env, options.scale),
      options,
    );
    if (!options.withoutRuntime)
      await wine.setValue(runtimeKey, 'EBWebView', windowsPath(equipment('runtime')));
    await app.showBackdrop();
    return app;
  }

  static async start(options: WindowsAppOptions = {}) {
    return (await WindowsApp.prepare(options)).launch();
  }

  override async stop() {
    await this.relay.stop();
    await super.stop();
  }

  override record() {
    return [
      super.record(),
      `browser:\n${this.relay.problems.slice(-10).join('\n')}`,
      `windows of the overlay:\n${this.overlayWindows()}`,
      `desktop log:\n${this.desktopLog()}`,
    ].join('\n');
  }

  /**
   * Where Wine's X windows of the overlay are, whether shown and in what shape, how the manager
   * holds them, and which shown windows lie over one that is shown.
   */
  private overlayWindows() {
    const call = (program: string, args: string[]) =>
      execFileSync(program, args, { env: this.desktop.env, timeout: 5000 });
    const x = (program: string, ...args: string[]) => {
      try {
        return call(program, args).toString();
      } catch (error) {
        return `${program} failed: ${(error as Error).message}`;
      }
    };
    const facts = /Depth|Map State|Override Redirect|shape extents/;
    // The tree gives the topmost first, and each window's own windows right after it.
    const tree = x('xwininfo', '-root', '-tree').split('\n');
    const isTopLevel = (line: string) => /^ {5}0x/.test(line);
    const idOf = (line: string) => line.trim().split(' ')[0]!;
    const placeOf = (line: string) => {
      const [, width, height, left, top] = (
        / (\d+)x(\d+)\S* +\+(-?\d+)\+(-?\d+)$/.exec(line) ?? []
      ).map(Number);
      return { x: left!, y: top!, width: width!, height: height! };
    };
    const overlap = (a: Rect, b: Rect) =>
      a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    const infoOf = (line: string) =>
      x('xwininfo', '-shape', '-id', idOf(line))
        .split('\n')
        .filter((fact) => facts.test(fact))
        .map((fact) => fact.trim());
    const isShown = (line: string) => infoOf(line).includes('Map State: IsViewable');
    // The skin's images differ by colour only: which one is drawn tells which button it shows.
    const coloursOf = (picture: Picture) => {
      const counts = new Map<string, number>();
      picture.count((colour) => {
        const key = `${colour}`;
        counts.set(key, (counts.get(key) ?? 0) + 1);
        return false;
      });
      return [...counts]
        .sort(([, a], [, b]) => b - a)
        .slice(0, 3)
        .map(([colour, count]) => `${count} of ${colour}`)
        .join(', ');
    };
    // What the window holds itself, whatever the compositor shows of it.
    const drawnIn = (line: string) => {
      let own: Picture;
      try {
        own = Picture.fromXwd(call('xwd', ['-silent', '-id', idOf(line)]));
      } catch (error) {
        return `xwd failed: ${(error as Error).message}`;
      }
      return `own pixels: ${own.width}x${own.height}, ${coloursOf(own)}`;
    };
    const onScreen = (place: Rect) => {
      try {
        return `on the screen there: ${coloursOf(this.desktop.framebuffer().crop(place))}`;
      } catch (error) {
        return `no screen: ${(error as Error).message}`;
      }
    };
    return tree
      .flatMap((line, at) => {
        if (!line.includes('"pellow-cursor.exe"')) return [];
        const info = infoOf(line);
        const states = x('xprop', '-id', idOf(line), 'WM_STATE', '_NET_WM_STATE')
          .trim()
          .split('\n');
        const place = placeOf(line);
        if (!info.includes('Map State: IsViewable') || place.width < 2)
          return [[line.trim(), ...info, ...states].join('; ')];
        const row = [line.trim(), ...info, ...states, drawnIn(line)].join('; ');
        const own = tree.slice(0, at + 1).findLastIndex(isTopLevel);
        const frameOf = () => {
          const holder = tree[own]!;
          // The compositor takes the opacity from the frame.
          const opacity = x('xprop', '-id', idOf(holder), '_NET_WM_WINDOW_OPACITY').trim();
          // The manager keeps windows of its own in the frame, beside the one that it holds.
          const end = tree.findIndex((other, index) => index > own && isTopLevel(other));
          const inside = tree
            .slice(own + 1, end < 0 ? undefined : end)
            .filter((other) => other === line || (overlap(placeOf(other), place) && isShown(other)))
            .map((other) => (other === line ? '[this one]' : other.trim()));
          return [
            `  in: ${[holder.trim(), ...infoOf(holder), opacity, drawnIn(holder)].join('; ')}`,
            `  shown in that frame over its place, topmost first: ${inside.join(' | ')}`,
          ];
        };
        const frame = own < at ? frameOf() : [];
        const over = tree
          .slice(0, own)
          .filter((other) => isTopLevel(other) && overlap(placeOf(other), place) && isShown(other))
          .map((other) => other.trim());
        return [
          row,
          ...frame,
          `  shown over it: ${over.length ? over.join(' | ') : 'nothing'}`,
          `  ${onScreen(place)}`,
        ];
      })
      .concat(`compositor: ${this.isComposited() ? 'running' : 'gone'}`)
      .join('\n');
  }

  /** What the X server, the window manager and the compositor have said. */
  private desktopLog() {
    try {
      const log = readFileSync(join(this.desktop.folder, 'desktop.log'), 'utf8');
      // One of them repeats this for every event that it does not know.
      return lastLines(log.replace(/^Xlib: ignoring invalid extension event \d+\n/gm, ''), 15);
    } catch (error) {
      return (error as Error).message;
    }
  }

  private isComposited() {
    try {
      const pid = readFileSync(join(this.desktop.folder, 'composited'), 'utf8').trim();
      return existsSync(`/proc/${pid}`);
    } catch {
      return false;
    }
  }

  spawn() {
    return this.wine.spawn(
      this.options.program ?? join(binFolder, 'pellow-desktop.exe'),
      [],
      this.options.env,
    );
  }

  page(label: string) {
    return until(`the page of ${label}`, async () => {
      const view = [...this.relay.views].findLast(
        ({ page }) => page && !page.isClosed() && page.url().split('/')[3] === label,
      );
      const page = view && new ChromiumPage(view);
      return (await page?.evaluate(`document.getElementById('root')?.childElementCount`))
        ? page
        : undefined;
    });
  }

  /**
   * As the X server shows it. Wine's own record can be wrong: on a busy desktop it has taken a new
   * window for moved to 0, 0 while the window manager framed it, and kept that, while the screen
   * showed the window where it had asked to be.
   */
  async bounds(label: string) {
    const window = (await this.wine.windows()).find(
      ({ className }) => className === `GlintPoint.${label}`,
    );
    if (!window?.xWindow) return window?.bounds;
    return this.desktop.boundsOf(String(window.xWindow));
  }

  nativePath(path: string) {
    return windowsPath(path);
  }

  /** The top 24 rows of the screen stay as they are. */
  async setBackground(picture: Picture) {
    const file = join(this.desktop.folder, 'background');
    picture.save(`${file}.png`);
    await this.desktop.run('convert', `${file}.png`, '-type', 'TrueColor', `BMP3:${file}.bmp`);
    await this.showBackdrop(windowsPath(`${file}.bmp`));
  }

  async menu() {
    return (await this.wine.windows()).find(({ className }) => className === '#32768')?.bounds;
  }

  /**
   * Without a key, since Wine's tray menu never gets the keyboard, nor a click: Wine may lose the
   * release of the click that closes its menu before any hook sees it, and the skin would go on
   * showing a held button.
   */
  protected override async endMenu() {
    await this.untilMenu();
    await this.wine.run(equipment('end_menu.exe'));
  }

  /**
   * Wine hears keys, hotkeys too, only while one of its windows has the keyboard, and gives them to
   * that window, where Windows would give them to the window in front. Closing or minimising the
   * window that had the keyboard may leave it to none.
   */
  private async keepKeyboardInWine() {
    if (await this.focusFront()) return;
    const hasKeyboard = async () => {
      const id = (await this.desktop.run('xdotool', 'getactivewindow').catch(() => '')).trim();
      return (
        id !== '' &&
        /\.exe"/.test(await this.desktop.run('xprop', '-id', id, 'WM_CLASS').catch(() => ''))
      );
    };
    if (await hasKeyboard()) return;
    // Not by xdotool's search, which fails when a window goes in the middle of it.
    const { id } = await this.desktop.window('backdrop');
    await this.desktop.run('xdotool', 'windowactivate', id);
    await until('a window of Wine with the keyboard', hasKeyboard);
  }

  /**
   * Gives the X focus to the window in front, if the window manager has it, and tells which X window
   * that is and whether its focus had to move. Wine brings such a window to the front without asking
   * the manager for the focus.
   */
  private async focusFront() {
    const front = (await this.wine.run(equipment('foreground.exe'))).trim();
    // The window manager's own windows only; the tray's icons, for one, take no keyboard.
    const isManaged = async () =>
      (await this.desktop.run('xprop', '-id', front, 'WM_STATE').catch(() => '')).includes(
        'Normal',
      );
    if (!front || !(await isManaged())) return undefined;
    let moved = false;
    await until('the window in front to have the keyboard', async () => {
      const focused = await this.desktop.run('xdotool', 'getwindowfocus').catch(() => '');
      if (Number(focused) === Number(front)) return true;
      // Past the window manager, which may refuse the window a keyboard that it asks for.
      await this.desktop.run('xdotool', 'windowfocus', front).catch(() => '');
      moved = true;
      return false;
    });
    return { window: front, moved };
  }

  /**
   * On Windows a click goes to the window in front, which has the keyboard. Under Wine the X focus
   * stays where it was, so it goes there first. Wine answers that focus, for a window that fills the
   * screen, by confining the pointer to it: it shows an input-only window of its own over the screen
   * and then grabs the pointer. A press that comes in between lands on that window, which does not
   * take it, and is lost; Wine has answered the focus once it has answered a later ping.
   */
  private async readyForPress() {
    const front = await this.focusFront();
    if (front?.moved)
      await this.desktop.run('python3', projectPath('tests/windows/ping-window.py'), front.window);
  }

  /** With the mouse, since Wine's tray menu never gets the keyboard. */
  override async chooseInTray(item: TrayItem) {
    await this.clickTrayIcon('right');
    const { x, y, width, height } = await this.untilMenu();
    // A separator, half an item high, follows the first item and precedes the last.
    const index = trayItems.indexOf(item);
    const row = index + (index > 0 ? 0.5 : 0) + (item === 'quit' ? 0.5 : 0);
    const middle = (height * (row + 0.5)) / (trayItems.length + 1);
    await this.desktop.click({ x: Math.round(x + width / 2), y: Math.round(y + middle) });
  }

  private async showBackdrop(...picture: string[]) {
    const isShown = async () =>
      (await this.desktop.windows()).some(({ title }) => title === 'backdrop');
    this.backdrop?.kill('SIGKILL');
    await until('the last backdrop to go', async () => !(await isShown()));
    this.backdrop = this.wine.spawn(equipment('backdrop.exe'), picture);
    await until('the backdrop', isShown);
  }
}
