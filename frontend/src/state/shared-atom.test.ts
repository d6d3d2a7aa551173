import { createStore } from 'jotai';
import { beforeEach, expect, it, vi } from 'vitest';
import { sharedRecordAtom } from './shared-atom';

const initial = { tool: 'text', drawColor: 'green', font: 'draw' };

/** A window of its own: its own copy of the atom, in its own store. */
function openWindow() {
  const atom = sharedRecordAtom('record', initial);
  const store = createStore();
  store.sub(atom, () => {});
  return {
    get: () => store.get(atom),
    change: (change: Partial<typeof initial>) => store.set(atom, change),
  };
}

/** Every window here shares one `window`, so each hears its own writes too. */
const deliver = (newValue: string | null) =>
  dispatchEvent(
    new StorageEvent('storage', { key: 'record', newValue, storageArea: localStorage }),
  );

beforeEach(() => localStorage.clear());

it.each([
  ['in the order of the writes', [0, 1]],
  ['the other way round', [1, 0]],
])(
  "keeps each window's change when two are written before either has heard the other's, %s",
  (_, order) => {
    const canvas = openWindow();
    const toolbar = openWindow();
    const written: (string | null)[] = [];
    vi.spyOn(Date, 'now').mockReturnValue(1000);
    canvas.change({ drawColor: 'violet' });
    written.push(localStorage.getItem('record'));
    vi.spyOn(Date, 'now').mockReturnValue(1010);
    toolbar.change({ tool: 'note' });
    written.push(localStorage.getItem('record'));

    for (const index of order) deliver(written[index]!);
    // What either of them wrote back on hearing the other.
    deliver(localStorage.getItem('record'));

    for (const window of [canvas, toolbar])
      expect(window.get()).toEqual({ tool: 'note', drawColor: 'violet', font: 'draw' });
    expect(JSON.parse(localStorage.getItem('record')!)).toMatchObject({
      tool: 'note',
      drawColor: 'violet',
    });
  },
);

it("keeps a window's choice of the value that it holds, when another has changed it unheard", () => {
  const board = openWindow();
  const toolbar = openWindow();
  vi.spyOn(Date, 'now').mockReturnValue(1000);
  toolbar.change({ tool: 'draw' });
  deliver(localStorage.getItem('record'));
  vi.spyOn(Date, 'now').mockReturnValue(1010);
  board.change({ tool: 'note' });
  const unheard = localStorage.getItem('record');
  // The pencil chosen again in the toolbar, before the board's change has reached it.
  vi.spyOn(Date, 'now').mockReturnValue(1020);
  toolbar.change({ tool: 'draw' });
  const chosen = localStorage.getItem('record');

  for (const written of [unheard, chosen, localStorage.getItem('record')]) deliver(written);
  expect([board.get().tool, toolbar.get().tool]).toEqual(['draw', 'draw']);
  expect(JSON.parse(localStorage.getItem('record')!)).toMatchObject({ tool: 'draw' });
});

it.each([
  ['', {}],
  // As after the clock has been put back: the stored change seems to come from the future.
  [
    ', also past a stored time ahead of the clock',
    { drawColor: 'green', changed: { drawColor: 9000 } },
  ],
])('takes a later change of the same field from another window%s', (_, stored) => {
  localStorage.setItem('record', JSON.stringify({ ...initial, ...stored }));
  const canvas = openWindow();
  const toolbar = openWindow();
  vi.spyOn(Date, 'now').mockReturnValue(1000);
  canvas.change({ drawColor: 'violet' });
  deliver(localStorage.getItem('record'));
  expect([canvas.get().drawColor, toolbar.get().drawColor]).toEqual(['violet', 'violet']);
  vi.spyOn(Date, 'now').mockReturnValue(1010);
  toolbar.change({ drawColor: 'red' });
  deliver(localStorage.getItem('record'));
  expect([canvas.get().drawColor, toolbar.get().drawColor]).toEqual(['red', 'red']);
});

it('reads a record stored before its changes had times, and keeps the times out of the value', () => {
  localStorage.setItem('record', JSON.stringify({ ...initial, tool: 'draw' }));
  const window = openWindow();
  expect(window.get()).toEqual({ ...initial, tool: 'draw' });
  window.change({ font: 'mono' });
  expect(window.get()).toEqual({ ...initial, tool: 'draw', font: 'mono' });
});
