import type { LinuxApp } from '../tests/desktop/app';
import { until } from '../tests/support/wait';
import { atMostTimesFloor, type Figure } from './figure';
import { launch, onStage, probe, repeat } from './stage';
import { descriptors, megabytes, threads } from './usage';

const roundCount = 200;

/** `ready` is an element that shows once the window's page has done its work. */
const windows = [
  { label: 'spotlight', open: 'ctrl+8', close: 'ctrl+8' },
  { label: 'magnifier', open: 'ctrl+7', close: 'ctrl+7' },
  { label: 'screenzoom', open: 'ctrl+1', close: 'Escape' },
  { label: 'canvas', open: 'ctrl+2', close: 'Escape', ready: '.tl-canvas' },
  { label: 'whiteboard', open: 'ctrl+9', close: 'alt+F4', ready: '.tl-canvas' },
  { label: 'countdown', open: 'ctrl+0', close: 'ctrl+0', ready: 'button' },
];

const holdings = [
  ['memory', 'MB'],
  ['threads', ''],
  ['file descriptors', ''],
  ['X resources', ''],
] as const;

/** Gives the `holdings` afterwards. */
async function round(app: LinuxApp, { label, open, close, ready }: (typeof windows)[0]) {
  const { desktop } = app;
  await desktop.key(open);
  await probe(desktop, 'shown', label);
  if (ready) await (await app.page(label)).until(`Boolean(document.querySelector('${ready}'))`);
  await desktop.key(close);
  await probe(desktop, 'gone', label);

  const [resources] = await probe(desktop, 'resources');
  return until('a reading', () => {
    const processes = desktop.processes();
    return [megabytes(processes), threads(processes), descriptors(processes), resources!];
  });
}

/** Here the floor is the program itself at half time: what levels off has not grown since. */
export async function rounds(): Promise<Figure[]> {
  const figures = windows.map((window) =>
    onStage(async (app) => {
      await launch(app);
      const readings = await repeat(roundCount, () => round(app, window));
      if (process.env.TRACE)
        console.error(
          window.label,
          new Date(),
          readings
            .filter((_, i) => i % 20 === 19)
            .map((r) => r.map(Math.round).join('/'))
            .join(' '),
        );
      return holdings.map(([name, unit], index) => {
        // The least of several readings, since garbage is collected only now and then.
        const at = (end: number) =>
          Math.min(...readings.slice(end - 20, end).map((r) => r[index]!));
        return {
          name: `${roundCount} × ${window.label}: ${name} (floor: after ${roundCount / 2})`,
          unit,
          ours: at(roundCount),
          floor: at(roundCount / 2),
          target: atMostTimesFloor(1.05),
        };
      });
    }),
  );
  return (await Promise.all(figures)).flat();
}
