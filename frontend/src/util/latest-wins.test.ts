import { expect, test, vi } from 'vitest';
import { latestWins } from './latest-wins';

test('applies one value at a time, ends on the last, and goes on after a failure', async () => {
  const calls: { value: number; finish(): void; fail(error: Error): void }[] = [];
  const set = latestWins(
    (value: number) => new Promise<void>((finish, fail) => calls.push({ value, finish, fail })),
  );

  const first = set(1);
  await vi.waitUntil(() => calls.length === 1);
  const later = Promise.all([set(2), set(3), set(4)]);
  await new Promise((resolve) => setImmediate(resolve));
  expect(calls).toHaveLength(1);

  calls[0]!.fail(new Error('refused'));
  await expect(first).rejects.toThrow('refused');
  await vi.waitUntil(() => calls.length === 2);
  calls[1]!.finish();
  await later;
  expect(calls.map(({ value }) => value)).toEqual([1, 4]);
});
