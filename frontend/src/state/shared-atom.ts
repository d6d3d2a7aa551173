import { atomWithStorage, createJSONStorage } from 'jotai/utils';

/** A value in the storage that all windows share: it outlives the program and follows their writes. */
export const sharedAtom = <Value>(key: string, initial: Value) =>
  // A JSON storage remembers only the last text it parsed, so each atom gets one of its own.
  atomWithStorage(key, initial, createJSONStorage<Value>(), { getOnInit: true });
