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

function configRecord<Fields extends object>(key: string, defaults: Fields): ConfigRecord<Fields> {
  return {
    async read() {
      const text = await ConfigStorage.getItem(key);
      try {
        return typeof text === 'string' ? { ...defaults, ...JSON.parse(text) } : defaults;
      } catch {
        return defaults;
      }
    },
    write: latestWins((fields: Fields) => ConfigStorage.setItem(key, JSON.stringify(fields))),
  };
}

export const magnifierConfig = configRecord('magnifier', {
  size: 150,
  scale: 2,
  wheelShortcuts: true,
});
export const spotlightConfig = configRecord('spotlight', {
  size: 200,
  opacity: 50,
  middleButtonInvoke: true,
  wheelShortcuts: true,
});
export const hotkeyConflictConfig = configRecord('hotkey_conflict', { ignore: false });

/**
 * Reads the record when the component appears. Until then there is none, rather than the defaults,
 * so that a default is never shown, sent or stored in place of the user's value. `onRead` ends
 * before the record is given out, so whatever it sends cannot overtake a change.
 */
export function useConfig<Fields extends object>(
  record: ConfigRecord<Fields>,
  onRead?: (fields: NoInfer<Fields>) => Promise<unknown>,
) {
  const [fields, setFields] = useState<Fields>();
  const latest = useRef<Fields>();

  useEffect(() => {
    void record.read().then(async (stored) => {
      await onRead?.(stored).catch(console.error);
      latest.current = stored;
      setFields(stored);
    });
  }, [record, onRead]);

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
