import { openStore } from '~/bridge/store';

/** A store that is written only when asked to. */
export function settingsFile(name: string) {
  const store = openStore(name, { autoSave: false });
  return {
    ...store,
    async setAndSave(key: string, value: unknown) {
      await store.set(key, value);
      await store.save();
    },
  };
}
