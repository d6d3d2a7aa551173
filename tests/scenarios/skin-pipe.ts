import type { ChildProcess } from 'node:child_process';
import { once } from 'node:events';
import { afterAll, beforeAll, expect, test } from 'vitest';
import type { App } from '../support/app';
import {
  home,
  untilNoSkin,
  untilOverlayLogged,
  untilSkin,
  upright,
  white,
  writeSkin,
  type Skin,
} from '../support/skin';
import { until } from '../support/wait';

const bytes = (...values: number[]) => Buffer.from(values);
const floats = (...values: number[]) => Buffer.from(Float64Array.from(values).buffer);
const text = (value: string) =>
  Buffer.concat([
    Buffer.from(BigUint64Array.of(BigInt(Buffer.byteLength(value))).buffer),
    Buffer.from(value),
  ]);
const message = (index: number, ...payload: Buffer[]) =>
  Buffer.concat([bytes(index, 0, 0, 0), ...payload]);

const record = ({ normal, left, right, offset_x, offset_y, size }: Skin) => [
  bytes(1, 0),
  ...[normal, left, right].map(text),
  floats(offset_x, offset_y, size),
];
const init = (skin: Skin) =>
  message(0, ...record(skin), floats(200, 1), text('top-left'), bytes(0, 0, 0, 1));

export interface PipeRun {
  app: App;
  /** Starts a program, named by its path in the build folder and without ".exe". */
  start(program: string): ChildProcess;
}

/** The top-most overlay program on its own, fed with bytes that the main program never sends. */
export function skinPipeScenario(prepare: () => Promise<PipeRun>) {
  const name = 'pellow-topcursor';
  let run: PipeRun;
  let relay: ChildProcess;
  let exit: Promise<unknown[]>;
  let skin: Skin;

  const send = (...pieces: Buffer[]) =>
    relay.stdin!.write(`${Buffer.concat(pieces).toString('hex')}\n`);
  const untilLogged = (line: string) => untilOverlayLogged(run.app, line, name);
  const log = () => run.app.overlayLog(name);

  beforeAll(async () => {
    run = await prepare();
    skin = writeSkin(run.app, '皮肤');
    await run.app.setBackground(white);
  });
  afterAll(() => run.app.stop());

  test('ends when there is no pipe', async () => {
    expect(await once(run.start(`bin/${name}`), 'exit')).toEqual([0, null]);
    expect(log()).toContain('INFO pellow_topcursor: Failed to connect to the server.\n');
  });

  test('puts a split message together and takes joined ones apart', async () => {
    relay = run.start('equipment/pipe_relay');
    await once(relay.stdout!, 'data');
    exit = once(run.start(`bin/${name}`), 'exit');

    send(init(skin).subarray(0, 21));
    await untilLogged('Received 21 bytes from pipe');
    expect(log()).not.toContain('Init:');
    send(init(skin).subarray(21), message(2, floats(300)), message(2, floats(200)), bytes(4, 0));
    await run.app.desktop.move(home);
    await untilSkin(run.app, upright);

    send(bytes(0, 0), text('top-right'));
    await untilSkin(run.app, { ...upright, x: 620 });
    await untilLogged('SetPosition: top-right');
    expect(log().match(/(Init|SkinData|ChangeSize): .*/g)).toEqual([
      'Init: skin=true, size=200, opacity=1',
      `SkinData: encrypted=false, normal=${skin.normal}`,
      'ChangeSize: 300',
      'ChangeSize: 200',
    ]);
  });

  test('is not disturbed by a second overlay program', async () => {
    await once(run.start('bin/pellow-cursor'), 'exit');
    expect(run.app.overlayLog()).toContain('Failed to connect to the server.');
    send(message(4, text('top-left')));
    await untilSkin(run.app, upright);
  });

  test('loads a skin with not-a-number in it once, and outlives such a size', async () => {
    send(message(1, ...record({ ...skin, offset_x: NaN })));
    await untilSkin(run.app, { ...upright, x: home.x });
    send(message(2, floats(NaN)));
    await untilNoSkin(run.app);
    send(init(skin));
    await untilSkin(run.app, upright);
    expect(log().match(/changed: .*offset_x: NaN/g)).toHaveLength(1);
  });

  test('keeps its settings after damaged bytes, and still ends with the pipe', async () => {
    send(message(4, text('top-right')), message(11), message(10));
    await untilLogged('ERROR pellow_topcursor: ');
    send(message(2, floats(48)), message(10), bytes(0));
    await untilLogged('Received 17 bytes from pipe');
    await run.app.desktop.move({ x: home.x, y: home.y + 10 });
    await untilSkin(run.app, { ...upright, x: 620, y: 470 });

    relay.stdin!.end();
    expect(await exit).toEqual([0, null]);
    expect(log()).toContain('Server has disconnected.');
    expect(log()).not.toMatch(/ToggleVisible|ChangeSize: 48/);
  });

  test('takes a text length that no message can hold for damage at once', async () => {
    relay = run.start('equipment/pipe_relay');
    await once(relay.stdout!, 'data');
    exit = once(run.start(`bin/${name}`), 'exit');
    const start = log().length;
    const logSince = () => log().slice(start);

    send(init(skin));
    await run.app.desktop.move(home);
    await untilSkin(run.app, upright);
    send(message(4, Buffer.from(BigUint64Array.of(1n << 40n).buffer)), bytes(0x41));
    await until('the damage to be reported', () =>
      logSince().includes('ERROR pellow_topcursor: Failure'),
    );
    send(message(4, text('bottom-right')));
    await until('the next bytes to arrive', () => logSince().includes('Received 24 bytes'));
    await run.app.desktop.move({ x: home.x, y: home.y + 10 });
    await untilSkin(run.app, { ...upright, y: 470 });

    relay.stdin!.end();
    expect(await exit).toEqual([0, null]);
    expect(logSince()).not.toContain('SetPosition');
  });
}
