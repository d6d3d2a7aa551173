import type { ChildProcess } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Desktop, DesktopOptions } from './desktop';
import type { Page } from './page';
import type { Picture, Rect } from './picture';
import { lastLines, started, type Recorded } from './failure-record';
import type { Environment } from './processes';
import { until } from './wait';

export const identifier = 'com.glintpoint.desktop';

export interface AppOptions extends DesktopOptions {
  /** Store files to begin with, by name: a text as it stands, anything else as JSON. */
  stores?: Record<string, unknown>;
  /** The program to start in place of the built pellow-desktop. */
  program?: string;
  env?: Environment;
}

/** Stores with which the program does not open its settings window by itself. */
export const laterStart = { 'config.json': { is_first_start: false } };

export const trayItems = [
  'settings',
  'darw',
  'screenzoom',
  'countdown',
  'magnifier',
  'spotlight',
  'quit',
] as const;
export type TrayItem = (typeof trayItems)[number];

/** The main program of either system on a desktop of its own, seen from outside. */
export abstract class App implements Recorded {
  /** The copy that `launch` started last. */
  process!: ChildProcess;
  /** What the programs wrote to their standard error. */
  errors = '';

  constructor(
    readonly desktop: Desktop,
    readonly folders: { appData: string; localData: string; overlayLogs: string },
    protected readonly options: AppOptions,
  ) {
    mkdirSync(folders.appData, { recursive: true });
    for (const [name, content] of Object.entries(options.stores ?? {})) {
      writeFileSync(
        join(folders.appData, name),
        typeof content === 'string' ? content : JSON.stringify(content),
      );
    }
    started.add(this);
  }

  /** Starts one more process of the program, and waits for nothing. */
  abstract spawn(): ChildProcess;
  /** Waits until the page of that window has loaded. */
  abstract page(label: string): Promise<Page>;
  /** Where that window is on the screen; nothing while it is hidden or closed. */
  abstract bounds(label: string): Promise<Rect | undefined>;
  /** A path of this machine as the program names it. */
  abstract nativePath(path: string): string;
  /** Shows `picture` behind every window, where the program's captures see it. */
  abstract setBackground(picture: Picture): Promise<void>;
  /** Where the native menu that is open lies; nothing while none is. */
  abstract menu(): Promise<Rect | undefined>;

  /** Starts the program and waits until its set-up is done. */
  async launch() {
    const starts = () => this.log().split('启动成功').length;
    const before = starts();
    this.process = this.spawn();
    this.process.stderr?.on('data', (text) => (this.errors += text));
    await until('the program to start', () => starts() > before || this.process.exitCode !== null);
    if (starts() === before)
      throw new Error(`the program did not start:\n${this.log()}${this.errors}`);
    return this;
  }

  /** Waits for the end of `process`; gives its exit code, or the signal that ended it. */
  async exited() {
    await until(
      'the program to end',
      () => this.process.exitCode !== null || this.process.signalCode,
    );
    return this.process.exitCode ?? this.process.signalCode;
  }

  /** Quits from the tray and starts again. */
  async relaunch() {
    await this.chooseInTray('quit');
    await this.exited();
    await this.launch();
  }

  /** Ends the program and its desktop. */
  stop() {
    started.delete(this);
    return this.desktop.stop();
  }

  /** How the program ended, if it has, and the last of what it and its overlay wrote. */
  record() {
    const ended = this.process?.exitCode ?? this.process?.signalCode;
    return [
      `program: ${this.process ? (ended === null ? 'running' : `ended (${ended})`) : 'not started'}`,
      `log:\n${lastLines(this.log(), 30)}`,
      `overlay log:\n${lastLines(this.overlayLog(), 15)}`,
      `standard error:\n${lastLines(this.errors, 30)}`,
    ].join('\n');
  }

  window(label: string) {
    return until(`the window ${label}`, () => this.bounds(label));
  }

  untilGone(label: string) {
    return until(`the window ${label} to go`, async () => !(await this.bounds(label)));
  }

  async clickTrayIcon(button: 'left' | 'right') {
    const icon = await this.desktop.window(
      ({ y, width, height }) => y < 24 && height <= 24 && width > 8 && width <= 24,
    );
    await this.desktop.click({ x: icon.x + 8, y: icon.y + 8 }, button);
  }

  untilMenu() {
    return until('a menu', () => this.menu());
  }

  /** Closes the open menu, and waits until it has gone with its hold on the mouse. */
  async closeMenu() {
    await this.endMenu();
    await until('the menu to close', async () => !(await this.menu()));
  }

  /** Asks the open menu to close, as Esc does. */
  protected async endMenu() {
    await this.desktop.key('Escape');
  }

  /** Chooses the item at `index`, separators not counted, of the native menu that is opening. */
  async chooseInMenu(index: number) {
    await this.untilMenu();
    await this.desktop.key(...Array<string>(index + 1).fill('Down'), 'Return');
  }

  async chooseInTray(item: TrayItem) {
    await this.clickTrayIcon('right');
    await this.chooseInMenu(trayItems.indexOf(item));
  }

  log() {
    return textOf(join(this.folders.localData, 'logs', 'glintpoint.log'));
  }

  overlayLog(program = 'pellow-cursor') {
    return textOf(join(this.folders.overlayLogs, `${program}.log`));
  }

  untilLogged(text: string, times = 1) {
    return until(`"${text}" in the log`, () => this.log().split(text).length > times);
  }

  /** The store file as it is on the disk. */
  store(name: string) {
    return JSON.parse(textOf(join(this.folders.appData, name)) || '{}') as Record<string, unknown>;
  }
}

const textOf = (path: string) => (existsSync(path) ? readFileSync(path, 'utf8') : '');
