import { expect, test } from 'vitest';
import { i18next } from '.';

/** The placeholders of each text that has some, by the text's key. */
function placeholders(tree: object, prefix = ''): [key: string, names: string[]][] {
  return Object.entries(tree).flatMap(([name, entry]: [string, string | object]) => {
    if (typeof entry !== 'string') return placeholders(entry, `${prefix}${name}.`);
    const names = entry.match(/\{\{\w+\}\}/g);
    return names ? [[prefix + name, names]] : [];
  });
}

const placeholdersOf = (language: string) =>
  Object.fromEntries(placeholders(i18next.getResourceBundle(language, 'translation')));

test.each(Object.keys(i18next.store.data))('%s has the placeholders of English', (language) => {
  expect(placeholdersOf(language)).toEqual(placeholdersOf('en'));
});
