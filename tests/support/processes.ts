import { execFile } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

export type Environment = Record<string, string | undefined>;

export const projectPath = (path: string) =>
  fileURLToPath(new URL(`../../${path}`, import.meta.url));

/** Runs a program to its end and gives its output; fails when the program does. */
export async function run(program: string, args: (string | number)[], env?: Environment) {
  try {
    return (await promisify(execFile)(program, args.map(String), { env, maxBuffer: 1 << 26 }))
      .stdout;
  } catch (error) {
    // Node names neither the status nor the signal.
    const { code, signal } = error as { code?: number | string; signal?: string };
    (error as Error).message += signal ? ` (ended by ${signal})` : ` (exit status ${code})`;
    throw error;
  }
}

/** The living processes that have inherited the variable `mark`, given as "NAME=value". */
export function markedProcesses(mark: string) {
  return readdirSync('/proc')
    .filter((name) => /^\d+$/.test(name))
    .flatMap((pid) => {
      try {
        const read = (file: string) => readFileSync(`/proc/${pid}/${file}`, 'utf8').split('\0');
        return read('environ').includes(mark)
          ? [{ pid: Number(pid), program: read('cmdline')[0]! }]
          : [];
      } catch {
        return []; // It has ended, or is someone else's.
      }
    });
}

export function kill(pid: number, signal: NodeJS.Signals = 'SIGKILL') {
  try {
    process.kill(pid, signal);
  } catch {
    // It has ended already.
  }
}

function canListen(port: number) {
  const server = createServer();
  return new Promise<boolean>((resolve) => {
    server.once('error', () => resolve(false));
    server.listen(port, '127.0.0.1', () => server.close(() => resolve(true)));
  });
}

/**
 * A port for a program that is yet to start. The system gives the ports of its own range to every
 * connection that is opened and to every listener that asks for any port, so one of those, free
 * a moment ago, can be taken before the program binds it; below that range only a program that
 * names a port gets it.
 */
export async function freePort() {
  const range = readFileSync('/proc/sys/net/ipv4/ip_local_port_range', 'utf8');
  const [lowest, end] = [10_000, Math.min(Number(range.trim().split(/\s+/)[0]), 32_768)];
  if (!(end > lowest))
    throw new Error(`the system hands out ports from ${end} on, which leaves none above ${lowest}`);
  for (let attempt = 0; attempt < 100; attempt++) {
    const port = lowest + Math.floor(Math.random() * (end - lowest));
    if (await canListen(port)) return port;
  }
  throw new Error(`no free port between ${lowest} and ${end}`);
}
