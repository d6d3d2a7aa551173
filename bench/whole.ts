import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { binFolder } from '../tests/desktop/app';
import type { Desktop } from '../tests/support/desktop';
import { centreOf, type Point } from '../tests/support/picture';
import { atMost, atMostTimesFloor, median, type Figure } from './figure';
import { centre, endPrograms, equipment, launch, onStage, probe, repeat } from './stage';
import { megabytes, processorShare } from './usage';

const barePage = 'data:text/html,<body style="background: red">';

/** Times `command` until it paints at `point`, then watches `resting` once it has settled. */
async function measure(desktop: Desktop, point: Point, command: string[], resting = command) {
  const start = async (program: string[]) => {
    await endPrograms(desktop);
    await sleep(300);
    return probe(desktop, 'start', point.x, point.y, ...program);
  };
  const starts = await repeat(5, () => start(command));

  await start(resting);
  await desktop.move(centre);
  await sleep(12_000);
  const processes = desktop.processes();
  return {
    start: median(starts.flat()),
    share: await processorShare(processes, 5),
    memory: megabytes(processes.filter(({ program }) => !program.endsWith('pellow-cursor'))),
  };
}

export const whole = () =>
  onStage(async (app): Promise<Figure[]> => {
    await launch(app);
    const button = centreOf(await app.window('toolbar'));
    const ours = await measure(app.desktop, button, [join(binFolder, 'pellow-desktop')]);
    const oneView = [equipment('bare_view'), 'small', barePage];
    const floor = await measure(app.desktop, { x: 70, y: 70 }, oneView, [...oneView, barePage]);

    const rows = [
      ['start', 'Start to a painted floating button', 'ms', atMostTimesFloor(2)],
      ['share', 'At rest with a skin: processor, all processes', '%', atMost(1)],
      ['memory', 'At rest: memory of the main program and its pages', 'MB', atMostTimesFloor(1.5)],
    ] as const;
    return rows.map(([key, name, unit, target]) => ({
      name,
      unit,
      ours: ours[key],
      floor: floor[key],
      target,
    }));
  });
