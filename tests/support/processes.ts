import { execFile } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { createServer, type AddressInfo } from 'node:net';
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

export async function freePort() {
  const server = createServer();
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address() as AddressInfo;
  await new Promise((resolve) => server.close(resolve));
  return port;
}
