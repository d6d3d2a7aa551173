import type { Desktop } from '../tests/support/desktop';
import { until } from '../tests/support/wait';
import { atMostTimesFloor, type Figure } from './figure';
import { launch, onStage, probe, repeat } from './stage';
import { descriptors, ownMegabytes, threads } from './usage';

const roundCount = 200;
/** The least of this many readings counts, since garbage is collected only now and then. */
const readingCount = 20;

// No inspector is asked whether a new page is there: its server keeps a socket for each question.
const windows = [
  { label: 'spotlight', open: 'ctrl+8', close: 'ctrl+8', state: 'shown' },
  { label: 'magnifier', open: 'ctrl+7', close: 'ctrl+7', state: 'shown' },
  { label: 'screenzoom', open: 'ctrl+1', close: 'Escape', state: 'shown' },
  { label: 'canvas', open: 'ctrl+2', close: 'Escape', state: 'shown' },
  { label: 'whiteboard', open: 'ctrl+9', close: 'alt+F4', state: 'painted' },
  { label: 'countdown', open: 'ctrl+0', close: 'ctrl+0', state: 'painted' },
];

const holdings = [
  ['own memory', 'MB'],
  ['threads', ''],
  ['file descriptors', ''],
  ['X resources', ''],
] as const;

function readHoldings(desktop: Desktop) {
  return until('a reading', async () => {
    const processes = desktop.processes();
    const resources = await probe(desktop, 'resources');
    return [ownMegabytes(processes), threads(processes), descriptors(processes), ...resources];
  });
}

/** Without a graphics card, most of a round's time goes into the screen's pixels. */
async function shrinkScreen(desktop: Desktop) {
  await desktop.run('xrandr', '--newmode', 'small', 0, 1024, 0, 0, 0, 576, 0, 0, 0);
  await desktop.run('xrandr', '--addmode', 'screen', 'small');
  await desktop.run('xrandr', '--output', 'screen', '--mode', 'small');
}

const measure = ({ label, open, close, state }: (typeof windows)[0]) =>
  onStage(async (app): Promise<Figure[]> => {
    const { desktop } = app;
    await shrinkScreen(desktop);
    await launch(app);
    const canvas = await app.page('canvas');

    const round = async () => {
      await desktop.key(open);
      await probe(desktop, state, label);
      if (label === 'canvas') await canvas.until(`Boolean(document.querySelector('.tl-canvas'))`);
      await desktop.key(close);
      await probe(desktop, 'gone', label);
    };
    const half = async () => {
      await repeat(roundCount / 2 - readingCount, round);
      const readings = await repeat(readingCount, () => round().then(() => readHoldings(desktop)));
      console.error(`  ${label}: ${roundCount / 2} rounds done`);
      return holdings.map((_, index) => Math.min(...readings.map((reading) => reading[index]!)));
    };

    const [first, second] = [await half(), await half()];
    return holdings.map(([name, unit], index) => ({
      name: `${roundCount} × ${label}: ${name} (floor: after ${roundCount / 2})`,
      unit,
      ours: second[index]!,
      floor: first[index]!,
      target: atMostTimesFloor(1.05),
    }));
  });

/** Here the floor is the program itself at half time: what levels off has not grown since. */
export const rounds = async () => (await Promise.all(windows.map(measure))).flat();
