type KeyPress = Pick<KeyboardEvent, 'key' | 'metaKey' | 'ctrlKey' | 'altKey' | 'shiftKey'>;

const modifiers = [
  ['metaKey', 'Meta'],
  ['ctrlKey', 'Ctrl'],
  ['altKey', 'Alt'],
  ['shiftKey', 'Shift'],
] as const;

const isFunctionKey = (key: string) => /F\d+/.test(key);
const isCharacter = (key: string) => /^\w$/.test(key);
const isLowerCaseLetter = (key: string) => /^[a-z]$/.test(key);

/** The parts of the accelerator that one key press spells. `singleKey` lets a letter stand alone. */
export function recordedKeys(press: KeyPress, singleKey: boolean) {
  const { key } = press;
  const keys: string[] = modifiers.filter(([held]) => press[held]).map(([, name]) => name);
  if (key.startsWith('Arrow')) return [...keys, key.slice('Arrow'.length).toLowerCase()];
  if (key === ' ') return [...keys, 'Space'];
  const counts =
    isFunctionKey(key) ||
    (keys.length > 0 ? isCharacter(key) : singleKey && isLowerCaseLetter(key));
  return counts ? [...keys, key] : keys;
}

export function canBeSaved(keys: string[], singleKey: boolean) {
  const [first = ''] = keys;
  return (
    isFunctionKey(first) ||
    (keys.length > 1 ? keys.some(isCharacter) : singleKey && isLowerCaseLetter(first))
  );
}
