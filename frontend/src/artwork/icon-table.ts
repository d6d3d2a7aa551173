/** Sorts rendered icons, whose files are named "<name>_<state>.webp", by name and state. */
export function iconTable<Name extends string, State extends string>(
  files: Record<string, string>,
) {
  const table: Record<string, Record<string, string>> = {};
  for (const [path, image] of Object.entries(files)) {
    const [, name, state] = /(\w+)_(\w+)\.webp$/.exec(path) ?? [];
    if (name && state) (table[name] ??= {})[state] = image;
  }
  return table as Record<Name, Record<State, string>>;
}
