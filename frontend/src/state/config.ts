import { useCallback, useEffect, useRef, useState } from 'react';
import { openStore } from '~/bridge/store';
import { latestWins } from '~/util/latest-wins';

const store = openStore('config.json');

/** The texts in "config.json", which the native side reads too. The file saves itself. */
export const ConfigStorage = {
  getItem: async (key: string) => (await store.get(key)) || null,
  setItem: (key: string, value: string) => {
    console.debug('ConfigStorage.set', key, value);
    return store.set(key, value);
  },
  removeItem: (key: string) => store.delete(key),
};

/** A record that "config.json" holds as JSON text. */
interface ConfigRecord<Fields> {
  read(): Promise<Fields>;
  write(fields: Fields): Promise<void>;
}

type Value = number | boolean;

/** The fields in the order of an array record; the optional ones come last. */
type FieldTable<Fields> = readonly { key: keyof Fields & string; isOptional?: true }[];

/**
 * Reads a record as the native side does, so that a page shows what the tools use: by key from an
 * object, by position from an array. A missing required field, a value of another type, or a text
 * that is no record gives the defaults of the whole record; an optional field may be left out.
 */
function readRecord<Fields extends Record<string, Value>>(
  text: unknown,
  defaults: Fields,
  fields: FieldTable<Fields>,
): Fields {
  let value: unknown;
  try {
    value = typeof text === 'string' ? JSON.parse(text) : null;
  } catch {
    return defaults;
  }
  if (typeof value !== 'object' || value === null) return defaults;
  if (Array.isArray(value) && value.length > fields.length) return defaults;

  const record: Record<string, Value> = { ...defaults };
  for (const [index, { key, isOptional }] of fields.entries()) {
    const isPresent = Array.isArray(value) ? index < value.length : Object.hasOwn(value, key);
    if (!isPresent) {
      if (isOptional) continue;
      return defaults;
    }
    const found: unknown = Array.isArray(value) ? value[index] : (value as Fields)[key];
    if (typeof found !== typeof defaults[key]) return defaults;
    record[key] = found as Value;
  }
  return record as Fields;
}

function configRecord<Fields extends Record<string, Value>>(
  key: string,
  defaults: Fields,
  fields: FieldTable<Fields>,
): ConfigRecord<Fields> {
  return {
    read: async () => readRecord(await ConfigStorage.getItem(key), defaults, fields),
    write: latestWins((fields: Fields) => ConfigStorage.setItem(key, JSON.stringify(fields))),
  };
}

export const magnifierConfig = configRecord<{
  size: number;
  scale: number;
  wheelShortcuts: boolean;
}>('magnifier', { size: 150, scale: 2, wheelShortcuts: true }, [
  { key: 'size' },
  { key: 'scale' },
  { key: 'wheelShortcuts', isOptional: true },
]);
export const spotlightConfig = configRecord<{
  size: number;
  opacity: number;
  middleButtonInvoke: boolean;
  wheelShortcuts: boolean;
}>('spotlight', { size: 200, opacity: 50, middleButtonInvoke: true, wheelShortcuts: true }, [
  { key: 'size' },
  { key: 'opacity' },
  { key: 'middleButtonInvoke', isOptional: true },
  { key: 'wheelShortcuts', isOptional: true },
]);
export const hotkeyConflictConfig = configRecord<{ ignore: boolean }>(
  'hotkey_conflict',
  { ignore: false },
  [{ key: 'ignore' }],
);

/**
 * Reads the record when the component appears. Until then there is none, rather than the defaults,
 * so that a default is never shown or stored in place of the user's value. Reading sends nothing
 * and writes nothing: the tools read the record themselves, by the same rule.
 */
export function useConfig<Fields extends object>(record: ConfigRecord<Fields>) {
  const [fields, setFields] = useState<Fields>();
  const latest = useRef<Fields>();

  useEffect(() => {
    void record.read().then((stored) => {
      latest.current = stored;
      setFields(stored);
    });
  }, [record]);

  const change = useCallback(
    async (changes: Partial<Fields>) => {
      if (!latest.current) return;
      latest.current = { ...latest.current, ...changes };
      setFields(latest.current);
      await record.write(latest.current);
    },
    [record],
  );

  return [fields, change] as const;
}
