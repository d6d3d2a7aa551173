import { setTimeout as sleep } from 'node:timers/promises';
import { build, preview, type InlineConfig } from 'vite';
import { Inspector } from '../tests/desktop/inspector';
import type { LinuxApp } from '../tests/desktop/app';
import type { Desktop } from '../tests/support/desktop';
import { freePort, projectPath } from '../tests/support/processes';
import { until } from '../tests/support/wait';
import { atLeastTimesFloor, atMost, median, type Figure } from './figure';
import { endPrograms, launch, onStage, probe, repeat, startBare } from './stage';

interface Canvas {
  role: string;
  closingKey: string;
  page: { evaluate(expression: string): Promise<unknown> };
}

interface Readings {
  openings: number[];
  rates: number[];
}

const barePage: InlineConfig = {
  root: projectPath('bench/page'),
  publicDir: projectPath('build/assets/public'),
  build: { outDir: projectPath('build/bench-page'), emptyOutDir: true },
  logLevel: 'error',
};

/**
 * The load of a shared machine drifts within a minute, and the frame rate follows it. So the two
 * canvases take turns, each with a fresh program, rather than one measured after the other.
 */
const turns = 3;
const openingsPerTurn = 2;

async function measure(desktop: Desktop, { role, closingKey, page }: Canvas): Promise<Readings> {
  const untilEditor = async () => {
    await probe(desktop, 'shown', role);
    await until('the editor', () => page.evaluate(`Boolean(document.querySelector('.tl-canvas'))`));
    await sleep(500);
  };
  const close = async () => {
    await desktop.key(closingKey);
    await probe(desktop, 'gone', role);
    await sleep(1000);
  };

  /** Strokes are tried one after the other; the first that leaves a shape tells the time. */
  const opening = async () => {
    const tries = await probe(desktop, 'strokes', '2', 50);
    await untilEditor();
    const x = await page.evaluate(
      `Math.min(...editor.getCurrentPageShapes().filter((s) => s.type === 'draw').map((s) => s.x))`,
    );
    await close();
    const taken = tries.findIndex((value, index) => index % 2 === 0 && value === x);
    return taken < 0 ? Infinity : tries[taken + 1]!;
  };

  const frameRate = async () => {
    const seconds = 3;
    await desktop.key('ctrl+2');
    await untilEditor();
    const [frames] = await probe(desktop, 'scribble', role, seconds);
    if (!(await page.evaluate('editor.getCurrentPageShapes().length')))
      throw new Error(`nothing was drawn in the window ${role}`);
    await close();
    return frames! / seconds;
  };

  await sleep(2000);
  return { openings: await repeat(openingsPerTurn, opening), rates: [await frameRate()] };
}

async function measureOurs(app: LinuxApp) {
  await launch(app);
  try {
    const page = await app.page('canvas');
    return await measure(app.desktop, { role: 'canvas', closingKey: 'Escape', page });
  } finally {
    await endPrograms(app.desktop);
  }
}

async function measureBarePage(desktop: Desktop, address: string) {
  const port = await freePort();
  startBare(desktop, 'bare_view', ['hotkey', address, '2'], {
    WEBKIT_INSPECTOR_HTTP_SERVER: `127.0.0.1:${port}`,
  });
  try {
    const view = await until('the bare page', async () => (await Inspector.views(port))[0]);
    const page = await Inspector.connect(view.socket);
    await until('the SDK', () => page.evaluate(`document.title === 'ready'`));
    const readings = await measure(desktop, { role: 'bare', closingKey: 'ctrl+2', page });
    page.close();
    return readings;
  } finally {
    await endPrograms(desktop);
  }
}

export const drawing = () =>
  onStage(async (app): Promise<Figure[]> => {
    await build(barePage);
    const server = await preview({ ...barePage, preview: { port: await freePort() } });
    const ours: Readings = { openings: [], rates: [] };
    const floor: Readings = { openings: [], rates: [] };
    const add = (all: Readings, { openings, rates }: Readings) => {
      all.openings.push(...openings);
      all.rates.push(...rates);
    };
    try {
      for (let turn = 0; turn < turns; ++turn) {
        add(ours, await measureOurs(app));
        add(floor, await measureBarePage(app.desktop, server.resolvedUrls!.local[0]!));
      }
    } finally {
      await server.close();
    }
    return [
      {
        name: 'Drawing: hotkey to a canvas that takes a stroke',
        unit: 'ms',
        ours: median(ours.openings),
        floor: median(floor.openings),
        target: atMost(300),
      },
      {
        name: 'Drawing: frames during a stroke',
        unit: '/s',
        ours: median(ours.rates),
        floor: median(floor.rates),
        target: atLeastTimesFloor(0.9),
      },
    ];
  });
