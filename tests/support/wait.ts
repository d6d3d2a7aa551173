import { setTimeout as sleep } from 'node:timers/promises';

type Falsy = false | null | undefined | 0 | '';

/** Generous, because it only ever passes in a test that fails. */
const patienceMs = 45_000;

/** Asks `probe` until it gives something truthy. A probe that throws is asked again. */
export async function until<Value>(
  what: string,
  probe: () => Value | Falsy | Promise<Value | Falsy>,
): Promise<Value> {
  const deadline = Date.now() + patienceMs;
  for (let cause: unknown; ; await sleep(25)) {
    try {
      const value = await probe();
      if (value) return value;
      cause = `last seen: ${value}`;
    } catch (error) {
      cause = error;
    }
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`, { cause });
  }
}
