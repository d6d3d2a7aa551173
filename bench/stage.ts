import { spawn } from 'node:child_process';
import { join } from 'node:path';
import { skinSize, skinTable } from '../resources/skins/table';
import { binFolder, LinuxApp } from '../tests/desktop/app';
import { pattern } from '../tests/scenarios/screen-stage';
import { laterStart } from '../tests/support/app';
import type { Desktop } from '../tests/support/desktop';
import { Picture } from '../tests/support/picture';
import { kill, projectPath, type Environment } from '../tests/support/processes';
import { until } from '../tests/support/wait';

export const centre = { x: 960, y: 540 };

export const equipment = (name: string) => projectPath(`build/linux/equipment/${name}`);

function builtInSkin() {
  const { id, offset } = skinTable[0]!;
  const image = (suffix: string) => join(binFolder, `resources/skins/${id}${suffix}.png`);
  const images = { normal: image(''), left: image('_left'), right: image('_right') };
  return { encrypted: true, ...images, size: skinSize, offset_x: offset.x, offset_y: offset.y };
}

/** A patterned desktop on which the program, with a built-in skin, is ready to be launched. */
export async function onStage<Value>(measure: (app: LinuxApp) => Promise<Value>) {
  const app = await LinuxApp.prepare({
    stores: { ...laterStart, 'cursor.json': { skin: builtInSkin() } },
  });
  try {
    await app.setBackground(new Picture(140, 140, (x, y) => pattern({ x, y })));
    await app.desktop.move(centre);
    return await measure(app);
  } finally {
    await app.stop();
  }
}

/** Waits until the program takes hotkeys and shows its skin. */
export async function launch(app: LinuxApp) {
  await app.launch();
  await (await app.page('toolbar')).until('Boolean(window.switchTool)');
  await app.page('canvas');
  await app.desktop.move(centre);
  await app.window('cursor');
}

export function startBare(desktop: Desktop, name: string, args: string[] = [], env?: Environment) {
  return spawn(equipment(name), args, {
    env: { ...desktop.env, ...env },
    stdio: ['ignore', 'pipe', 'ignore'],
  });
}

export function endPrograms(desktop: Desktop) {
  return until('the programs to end', () => {
    const living = desktop.processes();
    living.forEach(({ pid }) => kill(pid));
    return living.length === 0;
  });
}

export async function numbersFrom(desktop: Desktop, name: string, ...args: (string | number)[]) {
  return (await desktop.run(equipment(name), ...args)).split('\n').slice(0, -1).map(Number);
}

/** The commands are described in linux/probe.cpp. */
export const probe = (desktop: Desktop, ...command: (string | number)[]) =>
  numbersFrom(desktop, 'probe', ...command);

export async function repeat<Value>(times: number, measure: () => Promise<Value>) {
  const values: Value[] = [];
  while (values.length < times) values.push(await measure());
  return values;
}
