import { once } from 'node:events';
import { setTimeout as sleep } from 'node:timers/promises';
import type { Desktop } from '../tests/support/desktop';
import { atMost, atMostTimesFloor, both, median, type Figure } from './figure';
import {
  centre,
  endPrograms,
  launch,
  numbersFrom,
  onStage,
  probe,
  repeat,
  startBare,
} from './stage';

/** Each tool's first picture changes the screen this far to the left of the pointer. */
const screenTools = [
  { name: 'Spotlight', label: 'spotlight', digit: '8', distance: 400 },
  { name: 'Magnifier', label: 'magnifier', digit: '7', distance: 120 },
  { name: 'Screen zoom', label: 'screenzoom', digit: '1', distance: 400 },
];
type Tool = (typeof screenTools)[0];

async function measure(desktop: Desktop, tool: Tool, role: string, closingKey: string) {
  const open = () => probe(desktop, 'picture', centre.x - tool.distance, centre.y - 20, tool.digit);
  const close = async () => {
    await probe(desktop, 'shown', role);
    await desktop.key(closingKey);
    await probe(desktop, 'gone', role);
    await sleep(200);
  };
  const openings = await repeat(7, () => open().finally(close));

  await open();
  await sleep(700);
  const [idleFrames] = await probe(desktop, 'still', role, 1);
  await close();
  return { opening: median(openings.flat()), idleFrames: idleFrames! };
}

export const tools = () =>
  onStage(async (app) => {
    const { desktop } = app;
    const figures: Figure[] = [];
    for (const tool of screenTools) {
      await launch(app);
      await sleep(1000);
      const ours = await measure(desktop, tool, tool.label, 'Escape');
      await endPrograms(desktop);

      await once(startBare(desktop, 'bare_tool', [tool.label, tool.digit]).stdout, 'data');
      const floor = await measure(desktop, tool, 'bare', `ctrl+${tool.digit}`);
      await endPrograms(desktop);

      const frame = async (drawer: string) =>
        median(await numbersFrom(desktop, 'frame_cost', tool.label, drawer, 60));
      figures.push(
        {
          name: `${tool.name}: hotkey to first picture`,
          unit: 'ms',
          ours: ours.opening,
          floor: floor.opening,
          target: atMost(100),
        },
        {
          name: `${tool.name}: one frame, median`,
          unit: 'ms',
          ours: await frame('ours'),
          floor: await frame('bare'),
          target: both(atMost(8), atMostTimesFloor(2)),
        },
        {
          name: `${tool.name}: frames while nothing changes`,
          unit: '/s',
          ours: ours.idleFrames,
          floor: floor.idleFrames,
          target: atMost(0),
        },
      );
    }
    return figures;
  });
