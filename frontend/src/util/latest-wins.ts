/**
 * Makes a setter safe to call in quick succession, although calls to the host are not ordered: one
 * value is applied at a time, and of those that arrive meanwhile only the last. A call settles once
 * its value, or a later one, has been applied.
 */
export function latestWins<Value>(apply: (value: Value) => Promise<unknown>) {
  let running: Promise<unknown> = Promise.resolve();
  let waiting: Promise<void> | undefined;
  let latest: Value;

  return (value: Value) => {
    latest = value;
    if (!waiting) {
      waiting = running.then(async () => {
        waiting = undefined;
        await apply(latest);
      });
      running = waiting.catch(() => {});
    }
    return waiting;
  };
}
