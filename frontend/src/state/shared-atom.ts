import { atomWithStorage, createJSONStorage } from 'jotai/utils';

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
  const kept = Object.entries(mineChanged).filter(([field, time]) => {
    const [own, other] = [text(mine[field]), text(heard[field])];
    const theirs = heardChanged[field] ?? 0;
    return own !== other && (time > theirs || (time === theirs && own > other));
  });
  if (kept.length === 0) return heard;
  const changed = { ...heardChanged, ...Object.fromEntries(kept) };
  return { ...heard, ...Object.fromEntries(kept.map(([field]) => [field, mine[field]])), changed };
}

/**
 * A shared record whose fields the windows change one at a time. Each writes the whole record, and
 * one that has not yet heard of another's change would write the old value over it: so each field
 * keeps the time of its last change, and a window that hears an older one writes its own back.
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

  const storage = {
    getItem(key: string) {
      known = read(json.getItem(key, read(initial)));
      return withoutTimes(known);
    },
    setItem(key: string, value: Value) {
      const now = Date.now();
      const changed = { ...known.changed };
      for (const [field, fieldValue] of Object.entries(value))
        if (text(fieldValue) !== text(known[field])) changed[field] = now;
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
  return atomWithStorage(key, initial, storage, { getOnInit: true });
}
