import { createServer, type AddressInfo, type Socket } from 'node:net';
import { createInterface } from 'node:readline';
import {
  chromium,
  type BrowserContext,
  type CDPSession,
  type Page,
  type Route,
} from 'playwright-core';
import { run, type Environment } from '../../support/processes';

type Raise = <Answer>(event: string, value?: unknown) => Promise<Answer>;

const renderProcessExited = 1;

/** One view of the program: a page of Chromium that does what the stand-in is asked. */
export class View {
  page!: Page;
  /** The program's switches of the view's settings, by slot. */
  readonly settings = new Map<number, boolean>();
  private session!: CDPSession;
  private crashed = false;
  private size = { width: 100, height: 100 };
  private readonly scripts: string[] = [];
  private readonly prefixes: string[] = [];

  constructor(
    private readonly browser: BrowserContext,
    readonly raise: Raise,
    private readonly report: (problem: string) => void,
  ) {}

  readonly requests: Record<string, (value: never) => unknown> = {
    open: () => this.open(),
    close: () => this.page.close(),
    filter: (pattern: string) => this.prefixes.push(pattern.replace(/\*$/, '')),
    setting: ([slot, on]: [number, boolean]) => this.settings.set(slot, on),
    resize: ([width, height]: [number, number]) =>
      this.page.setViewportSize((this.size = { width, height })),
    backgroundAlpha: (alpha: number) =>
      this.session.send('Emulation.setDefaultBackgroundColorOverride', {
        color: { r: 255, g: 255, b: 255, a: alpha / 255 },
      }),
    addScript: (script: string) => {
      this.scripts.push(script);
      return this.page.addInitScript(script);
    },
    navigate: async (url: string) => {
      // Playwright cannot use a crashed page again.
      if (this.crashed) await this.page.close().then(() => this.open());
      await this.session.send('Page.navigate', { url });
    },
    execute: (expression: string) => this.session.send('Runtime.evaluate', { expression }),
  };

  private async open() {
    const page = await this.browser.newPage();
    [this.page, this.session, this.crashed] = [page, await this.browser.newCDPSession(page), false];
    await page.setViewportSize(this.size);
    await page.route(/^https?:/, (route) => this.route(route).catch(() => {})); // The page may have closed.
    await page.exposeBinding('standInPost', ({ frame }, text: string) => {
      if (frame === page.mainFrame()) void this.raise('message', [frame.url(), text]);
    });
    const messaging =
      '(window.chrome ??= {}).webview = { postMessage: (text) => void standInPost(text) };';
    for (const script of [messaging, ...this.scripts]) await page.addInitScript(script);

    page.on('load', () => void this.raise('loaded'));
    page.on('crash', () => {
      this.crashed = true;
      void this.raise('failed', renderProcessExited);
    });
    page.on('popup', (popup) => void popup.close());
    page.on('pageerror', (error) => this.report(`${page.url()}: ${error.message}`));
    page.on(
      'console',
      (line) => line.type() === 'error' && this.report(`${page.url()}: ${line.text()}`),
    );
    await this.session.send('Page.enable');
    this.session.on('Page.windowOpen', async ({ url }) => {
      if (!(await this.raise('newWindow', url))) this.report(`a new window opened for ${url}`);
    });
  }

  private async route(route: Route) {
    const request = route.request();
    // The stand-in answers null for a view that the program has closed. In the runtime, closing a
    // view ends its requests; a request left open here would also hold up the view's queue, and
    // with it the closing, behind the navigation that awaits it.
    if (request.isNavigationRequest()) {
      // As in the runtime, frames have an event of their own.
      const event = request.frame() === this.page.mainFrame() ? 'navigating' : 'frameNavigating';
      const refused = await this.raise<boolean | null>(event, request.url());
      if (refused !== false) return route.abort('aborted');
    }
    if (!this.prefixes.some((prefix) => request.url().startsWith(prefix))) return route.continue();

    const response = await this.raise<{
      status: number;
      headers: string;
      body: string;
    } | null>('resource', request.url());
    if (!response) return route.abort('aborted');
    const { status, headers, body } = response;
    return route.fulfill({
      status,
      headers: Object.fromEntries(headers.split('\r\n').map((line) => line.split(/: (.*)/, 2))),
      body: Buffer.from(body, 'base64'),
    });
  }
}

/** The other end of the stand-in runtime: a headless Chromium whose pages share one storage. */
export class Relay {
  readonly views = new Set<View>();
  /** How many environments the program has asked for, and how many of the next ones fail. */
  starts = 0;
  failingStarts = 0;
  /** The pages' uncaught errors and error lines, policy violations among them. */
  readonly problems: string[] = [];
  private readonly server = createServer({ noDelay: true }, (socket) => this.serve(socket));
  private readonly environments = new Set<Raise>();

  private constructor(private readonly browser: BrowserContext) {}

  static async start(profile: string, env: Environment, scale = 1) {
    const browser = await chromium.launchPersistentContext(profile, {
      executablePath: (await run('which', ['chromium'])).trim(),
      args: ['--disable-gpu', '--disable-quic', '--autoplay-policy=no-user-gesture-required'],
      deviceScaleFactor: scale,
      permissions: ['clipboard-read', 'clipboard-write'],
      env: { PATH: env.PATH!, HOME: env.HOME! },
    });
    const relay = new Relay(browser);
    await new Promise<void>((resolve) => relay.server.listen(0, '127.0.0.1', resolve));
    return relay;
  }

  get port() {
    return (this.server.address() as AddressInfo).port;
  }

  /** Tells the program that the processes of its browser have all gone. */
  async exitBrowser() {
    await Promise.all([...this.environments].map((raise) => raise('browserExited')));
  }

  async stop() {
    this.server.close();
    await this.browser.close();
  }

  /** One running copy of the program. */
  private serve(socket: Socket) {
    const queues = new Map<number, { view: View; last: Promise<unknown> }>();
    const awaited = new Map<number, (answer: never) => void>();
    let nextId = 1;
    const send = (message: object) =>
      socket.writable && socket.write(`${JSON.stringify(message)}\n`);

    const raiseOn =
      (number: number): Raise =>
      (name, value = null) =>
        new Promise((resolve) => {
          awaited.set(nextId, resolve);
          send({ id: nextId++, view: number, name, value });
        });
    const environment = raiseOn(0);
    this.environments.add(environment);

    const queueOf = (number: number) => {
      if (!queues.has(number)) {
        const view = new View(this.browser, raiseOn(number), (problem) =>
          this.problems.push(problem),
        );
        queues.set(number, { view, last: Promise.resolve() });
        this.views.add(view);
      }
      return queues.get(number)!;
    };

    const ignore = () => {}; // A killed program resets its connection, and a request may find its page closed.
    createInterface(socket)
      .on('error', ignore)
      .on('line', (line) => {
        const { id, view, name, value } = JSON.parse(line) as {
          id: number;
          view: number;
          name: string;
          value: never;
        };
        const done = () => send({ id, name: 'done', value: null });
        if (name === 'answer') return awaited.get(id)?.(value);
        if (name === 'start') {
          this.starts++;
          if (this.failingStarts === 0) return done();
          this.failingStarts--;
          const invalidState = 0x8007139f; // The data folder is still in use.
          return send({ id, name: 'done', value: invalidState });
        }
        const queue = queueOf(view);
        queue.last = queue.last
          .then(() => queue.view.requests[name]!(value))
          .catch(ignore)
          .then(done);
      });
    socket.on('close', () => {
      this.environments.delete(environment);
      for (const { view } of queues.values()) {
        this.views.delete(view);
        view.page?.close().catch(ignore);
      }
    });
  }
}
