import { setTimeout as sleep } from 'node:timers/promises';
import type { Desktop } from '../tests/support/desktop';
import { atMost, atMostTimesFloor, median, percentile, type Figure } from './figure';
import { endPrograms, launch, onStage, probe, startBare } from './stage';
import { megabytes, processorShare } from './usage';

async function measure(desktop: Desktop, role: string, program: string) {
  await probe(desktop, 'shown', role);
  await sleep(2000);
  const moves = await probe(desktop, 'follow', role, 1000);
  const presses = await probe(desktop, 'press', role, 60);
  await sleep(500);
  return {
    move: median(moves),
    slowMove: percentile(moves, 99),
    press: percentile(presses, 95),
    share: await processorShare(desktop.processes(program), 3),
    memory: megabytes(desktop.processes(program)),
  };
}

export const skin = () =>
  onStage(async (app): Promise<Figure[]> => {
    await launch(app);
    const ours = await measure(app.desktop, 'cursor', 'pellow-cursor');
    await endPrograms(app.desktop);
    startBare(app.desktop, 'bare_follower');
    const floor = await measure(app.desktop, 'bare', 'bare_follower');

    const rows = [
      ['move', 'pointer move to window move, median', 'ms', atMostTimesFloor(1)],
      ['slowMove', 'pointer move to window move, p99', 'ms', atMostTimesFloor(1)],
      ['press', 'button press to changed image, p95', 'ms', atMost(16)],
      ['share', 'processor at rest', '%', atMost(0.5)],
      ['memory', 'memory with a built-in skin', 'MB', atMost(80)],
    ] as const;
    return rows.map(([key, name, unit, target]) => ({
      name: `Skin: ${name}`,
      unit,
      ours: ours[key],
      floor: floor[key],
      target,
    }));
  });
