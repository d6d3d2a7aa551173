import { readdirSync, readFileSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';

export type Processes = { pid: number }[];

export const sum = (values: number[]) => values.reduce((total, value) => total + value, 0);

const entries = (processes: Processes, folder: string) =>
  processes.flatMap(({ pid }) =>
    readdirSync(`/proc/${pid}/${folder}`).map((name) => `/proc/${pid}/${folder}/${name}`),
  );

export const threads = (processes: Processes) => entries(processes, 'task').length;

export const descriptors = (processes: Processes) => entries(processes, 'fd').length;

function megabytesOf(processes: Processes, fields: string[]) {
  const kilobytes = ({ pid }: Processes[0]) => {
    const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    return sum(fields.map((name) => Number(new RegExp(`^${name}: +(\\d+)`, 'm').exec(rollup)![1])));
  };
  return sum(processes.map(kilobytes)) / 1024;
}

/** The proportional set size. */
export const megabytes = (processes: Processes) => megabytesOf(processes, ['Pss']);

/**
 * The proportional set size less the mapped files. A process's share of a library's pages changes
 * whenever another process that maps the same library starts or ends, on this desktop or not.
 */
export const ownMegabytes = (processes: Processes) =>
  megabytesOf(processes, ['Pss_Anon', 'Pss_Shmem']);

/** Per cent of one core. The scheduler counts nanoseconds, where the clock's ticks would be too coarse. */
export async function processorShare(processes: Processes, seconds: number) {
  const read = () =>
    new Map(
      entries(processes, 'task').map((task) => [
        task,
        Number.parseInt(readFileSync(`${task}/schedstat`, 'utf8')),
      ]),
    );
  const before = read();
  await sleep(seconds * 1000);
  const spent = Array.from(read(), ([task, time]) => time - (before.get(task) ?? 0));
  return (100 * sum(spent)) / (seconds * 1e9);
}
