import { spawn } from 'node:child_process';
import { join } from 'node:path';
import { App, identifier, type AppOptions } from '../support/app';
import { Desktop, type Button } from '../support/desktop';
import { Page, type Target } from '../support/page';
import { centreOf, type Picture, type Point, type Rect } from '../support/picture';
import { freePort, kill, projectPath } from '../support/processes';
import { until } from '../support/wait';
import { Inspector } from './inspector';

/** GLINTPOINT_BIN points the tests at another build, such as one with a sanitizer. */
export const binFolder = process.env.GLINTPOINT_BIN ?? projectPath('build/linux/bin');

export interface LinuxAppOptions extends AppOptions {
  /** A command line that the program's path is appended to. */
  wrapper?: string[];
}

/**
 * The presses and releases that the page has been given, numbered in the order it got them, and
 * the last of its pointer events with what each landed on, for the record of a failure.
 */
const pointerPresses = `(window.testPresses ??= (() => {
  const seen = { page: performance.timeOrigin, count: 0, press: 0, release: 0, recent: [] };
  const name = (target) => {
    if (!(target instanceof Element)) return String(target);
    const element = target.closest('button, input, a, [role], [aria-label]') ?? target;
    const text = (element.getAttribute('aria-label') ?? element.textContent ?? '').trim();
    const role = element.getAttribute('role');
    return element.localName + (role ? '[' + role + ']' : '') + ' ' + JSON.stringify(text.slice(0, 24));
  };
  const note = (event) => {
    const dialogs = document.querySelectorAll('[role=dialog]').length;
    seen.recent.push(Math.round(event.timeStamp) + ' ms ' + event.type + ' at (' + event.clientX + ', ' +
      event.clientY + ') on ' + name(event.target) + ', ' + dialogs + ' dialogs');
    seen.recent.splice(0, seen.recent.length - 12);
  };
  addEventListener('pointerdown', (event) => (note(event), (seen.press = ++seen.count)), true);
  addEventListener('pointerup', (event) => (note(event), (seen.release = ++seen.count)), true);
  addEventListener('click', note, true);
  return seen;
})())`;

interface PointerPresses {
  page: number;
  count: number;
  press: number;
  release: number;
  recent: string[];
}

class WebKitPage extends Page {
  private origin?: Rect;

  constructor(
    private readonly app: LinuxApp,
    private readonly label: string,
    private readonly inspector: Inspector,
  ) {
    super();
  }

  evaluate<Value>(expression: string) {
    return this.inspector.evaluate(expression) as Promise<Value>;
  }

  async move({ x, y }: Point) {
    const window = this.origin ?? (await this.app.window(this.label));
    const scale = Number(this.app.desktop.env.GDK_SCALE);
    await this.app.desktop.move({
      x: Math.round(window.x + x * scale),
      y: Math.round(window.y + y * scale),
    });
  }

  /** While a button is held, points count from where the window was: it may be following. */
  async press(button?: Button) {
    this.origin = await this.app.window(this.label);
    await this.app.desktop.press(button);
  }

  release(button?: Button) {
    this.origin = undefined;
    return this.app.desktop.release(button);
  }

  /**
   * Returns once the page has been given the click. The desktop has it at once, but the view hands
   * the page one pointer event at a time, each once the page has taken the last, and neither keys
   * nor a look through the inspector wait behind them: on a busy machine the next key could reach
   * the control that had the focus before, and the next look could scroll the page under the
   * release. A right press may open a menu that takes its release away from the page.
   *
   * A right click goes in one go, as a hand's does: the view asks for its menu on the press, and a
   * menu that the release reaches more than half a second after it opened takes it for a press held
   * and let go beside its items, and closes. Sent on its own, the release can come that late.
   */
  override async click(target: Target, button: Button = 'left') {
    if (button === 'left') return this.untilGiven('the click', () => super.click(target, button));
    await this.clickInOneGo(target, button);
  }

  /**
   * Returns once the page has been given the release, as a click does: an Esc sent next could
   * otherwise close a dialog before the press reached the control that it was to drag, and the
   * late press and release would then pass for those of the next click.
   */
  override async drag(from: Point, to: Point, steps?: number) {
    await this.untilGiven('the drag', () => super.drag(from, to, steps));
  }

  private async untilGiven(what: string, input: () => Promise<void>) {
    const before = await this.evaluate<PointerPresses>(pointerPresses);
    await input();
    await until(`the page to be given ${what}`, async () => {
      const seen = await this.evaluate<PointerPresses>(pointerPresses).catch((error: Error) => {
        // Input that closes the window or reloads the page has done its work.
        if (error.message === 'the view has gone') return undefined;
        throw error;
      });
      if (seen) this.app.pointerEvents.set(this.label, seen.recent);
      return (
        !seen ||
        seen.page !== before.page ||
        (seen.press > before.count && seen.release > seen.press)
      );
    });
  }

  /**
   * While an animation scales an element, WebKit can give the element's bounds as of an early frame
   * of it, and brings them up to date only in the first frame that it renders after the animation
   * has ended; the animation's state follows the clock. So between two frames an animation that
   * has ended by the clock can leave the bounds where an early frame put them: on a busy machine, a
   * dialog still scaled down as it began to open, which two looks without a frame between them saw
   * at rest, so that the click on its button went beside it. Looks taken as frames render lie in
   * two frames, the second of which has brought the bounds up to date.
   */
  protected override look(expression: string) {
    return `new Promise((resolve, reject) => {
      const late = setTimeout(() => reject(new Error('the page rendered no frame in 5 s')), 5000);
      requestAnimationFrame(() => {
        clearTimeout(late);
        try {
          resolve(${expression});
        } catch (error) {
          reject(error);
        }
      });
    })`;
  }

  /** In one go: on a busy machine two clicks of their own would lie too far apart. */
  doubleClick(target: Target) {
    return this.clickInOneGo(target, 'left', 2);
  }

  private async clickInOneGo(target: Target, button: Button, times = 1) {
    await this.move(centreOf(await this.boundsOf(target)));
    await this.app.desktop.click(undefined, button, times);
  }

  key(combination: string) {
    return this.app.desktop.key(combination);
  }

  type(text: string) {
    return this.app.desktop.type(text);
  }
}

export class LinuxApp extends App {
  /** A view takes one inspector at a time, so each is connected once. */
  private readonly inspectors = new Map<string, Promise<Inspector>>();
  /** Asking about one window is many times quicker than going through all of them. */
  private readonly windowIds = new Map<string, string>();
  /** The last pointer events that each page told of, as the tests' clicks last saw them. */
  readonly pointerEvents = new Map<string, string[]>();

  private constructor(
    desktop: Desktop,
    protected override readonly options: LinuxAppOptions,
    private inspectorPort: number,
  ) {
    const folders = {
      appData: join(desktop.env.XDG_CONFIG_HOME!, identifier),
      localData: join(desktop.env.XDG_DATA_HOME!, identifier),
      overlayLogs: join(desktop.env.XDG_DATA_HOME!, 'rev.ezezovevo.vovizoz/logs'),
    };
    super(desktop, folders, options);
  }

  /** A desktop with the program's folders, on which nothing runs until `launch`. */
  static async prepare(options: LinuxAppOptions = {}) {
    return new LinuxApp(await Desktop.start(options), options, await freePort());
  }

  static async start(options: LinuxAppOptions = {}) {
    return (await LinuxApp.prepare(options)).launch();
  }

  /** The port of a program that has ended may be taken meanwhile, or not yet free again. */
  override async launch() {
    this.inspectorPort = await freePort();
    return super.launch();
  }

  override record() {
    const pages = Array.from(this.pointerEvents, ([label, events]) =>
      [`pointer events of ${label}:`, ...events].join('\n'),
    );
    return [super.record(), ...pages].join('\n');
  }

  spawn() {
    this.windowIds.clear();
    this.pointerEvents.clear();
    const { wrapper = [], program = join(binFolder, 'pellow-desktop'), env } = this.options;
    const [command, ...args] = [...wrapper, program];
    return spawn(command, args, {
      env: {
        ...this.desktop.env,
        WEBKIT_INSPECTOR_HTTP_SERVER: `127.0.0.1:${this.inspectorPort}`,
        ...env,
      },
      stdio: ['ignore', 'ignore', 'pipe'],
    });
  }

  page(label: string) {
    return until(`the page of ${label}`, async () => {
      const views = await Inspector.views(this.inspectorPort);
      const view = views.find(({ page }) => page.split('/')[3] === label);
      if (!view) return undefined;
      const connection = this.inspectors.get(view.socket) ?? Inspector.connect(view.socket);
      this.inspectors.set(view.socket, connection);
      try {
        const inspector = await connection;
        const ready = await inspector.evaluate(
          `document.getElementById('root')?.childElementCount`,
        );
        return ready ? new WebKitPage(this, label, inspector) : undefined;
      } catch (error) {
        this.inspectors.delete(view.socket);
        (await connection).close();
        throw error;
      }
    });
  }

  /** Kills the process of the pages. An inspector would never answer again, so they go first. */
  async crashPages() {
    for (const connection of this.inspectors.values()) (await connection).close();
    this.inspectors.clear();
    for (const { pid } of this.desktop.processes('WebKitWebProcess')) kill(pid);
  }

  async bounds(label: string) {
    const known = this.windowIds.get(label);
    const bounds = known && (await this.desktop.boundsOf(known));
    if (bounds) return bounds;
    const window = (await this.desktop.windows()).find(({ role }) => role === label);
    if (window) this.windowIds.set(label, window.id);
    return window && { x: window.x, y: window.y, width: window.width, height: window.height };
  }

  nativePath(path: string) {
    return path;
  }

  setBackground(picture: Picture) {
    return this.desktop.setBackground(picture);
  }

  async menu() {
    return (await this.desktop.windows()).find(
      ({ instance, role, height }) => instance.startsWith('pellow') && !role && height > 50,
    );
  }
}
