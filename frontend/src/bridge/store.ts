import { operation } from './host';

/**
 * A JSON settings file in the application data folder. Every window and the native side share one
 * copy of it in memory. With `autoSave` it is written 100 ms after the last change.
 */
export function openStore(path: string, { autoSave = true } = {}) {
  return {
    /** The stored value, or null for a missing key. */
    get: (key: string) => operation<unknown>('store', 'get', { path, key }),
    set: (key: string, value: unknown) => operation('store', 'set', { path, key, value, autoSave }),
    delete: (key: string) => operation('store', 'delete', { path, key, autoSave }),
    save: () => operation('store', 'save', { path }),
    /** Reads the file again; values that were set and not yet saved stay. */
    reload: () => operation('store', 'reload', { path }),
  };
}
