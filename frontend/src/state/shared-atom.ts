import { atom } from 'jotai';
import { atomWithStorage, createJSONStorage, RESET } from 'jotai/utils';

/** A value in the storage that all windows share: it outlives the program and follows their writes. */
export const sharedAtom = <Value>(key: string, initial: Value) =>
  // A JSON storage remembers only the last text it parsed, so each atom gets one of its own.
  atomWithStorage(key, initial, createJSONStorage<Value>(), { getOnInit: true });

/** A record as stored: with the time of each field's last change, in milliseconds. */
type Stamped = Record<string, unknown> & { changed?: Record<string, number> };

const text = (value: unknown) => JSON.stringify(value) ?? '';

/** The later change of each field; `heard` itself when it is the later one in all of them. */
function later(mine: Stamped, heard: Stamped): Stamped {
  const { changed: mineChanged = {} } = mine;
  const { changed: heardChanged = {} } = heard;
  const values: [string, unknown][] = [];
  const times: [string, number][] = [];
  for (const [field, time] of Object.entries(mineChanged)) {
    const [own, other] = [text(mine[field]), text(heard[field])];
    const theirs = heardChanged[field] ?? 0;
    if (own !== other && (time > theirs || (time === theirs && own > other))) {
      values.push([field, mine[field]]);
      times.push([field, time]);
    } else if (own === other && time > theirs) {
      // The same choice, made in both: the later time is the one a change must pass.
      times.push([field, time]);
    }
  }
  if (times.length === 0) return heard;
  const changed = { ...heardChanged, ...Object.fromEntries(times) };
  return { ...heard, ...Object.fromEntries(values), changed };
}

/** The latest time of a change in `stamped`, or 0. */
const newest = ({ changed = {} }: Stamped) => Math.max(0, ...Object.values(changed));

/**
 * A shared record whose fields the windows change one at a time. Each writes the whole record, and
 * one that has not yet heard of another's change would write the old value over it: so each field
 * keeps the time of its last change, and a window that hears an older one writes its own back.
 * A write names the fields that it changes.
 */
export function sharedRecordAtom<Value extends object>(key: string, initial: Value) {
  const json = createJSONStorage<Stamped>();
  const read = (value: unknown) =>
    (typeof value === 'object' && value !== null ? value : initial) as Stamped;
  function withoutTimes(stamped: Stamped) {
    const value = { ...stamped };
    delete value.changed;
    return value as Value;
  }
  let known = read(initial);
  // Each field of the change being written is a choice made now, also one whose value this window
  // already holds: another window may have changed it since, unheard, and would win otherwise.
  let chosen: string[] = [];

  const storage = {
    getItem(key: string) {
      known = read(json.getItem(key, read(initial)));
      return withoutTimes(known);
    },
    setItem(key: string, value: Value) {
      // Later than every change heard of, even those stamped by a clock that was ahead of this one.
      const time = Math.max(Date.now(), newest(known) + 1);
      const changed = { ...known.changed };
      for (const [field, fieldValue] of Object.entries(value))
        if (chosen.includes(field) || text(fieldValue) !== text(known[field]))
          changed[field] = time;
      known = { ...value, changed };
      json.setItem(key, known);
    },
    removeItem(key: string) {
      known = read(initial);
      json.removeItem(key);
    },
    subscribe(key: string, callback: (value: Value) => void) {
      return json.subscribe?.(
        key,
        (value) => {
          const heard = read(value);
          known = later(known, heard);
          if (known !== heard) json.setItem(key, known);
          callback(withoutTimes(known));
        },
        read(initial),
      );
    },
  };
  const stored = atomWithStorage(key, initial, storage, { getOnInit: true });
  return atom(
    (get) => get(stored),
    (get, set, change: Partial<Value> | typeof RESET) => {
      if (change === RESET) return set(stored, RESET);
      chosen = Object.keys(change);
      try {
        set(stored, { ...get(stored), ...change });
      } finally {
        chosen = [];
      }
    },
  );
}
