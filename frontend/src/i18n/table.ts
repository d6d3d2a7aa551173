import type { ParseKeys } from 'i18next';
import type { en } from './en';

type Texts<Tree> = { [Key in keyof Tree]: Tree[Key] extends string ? string : Texts<Tree[Key]> };

/** Exactly the keys of the English table. */
export type CompleteTable = Texts<typeof en>;

/** The table of a language other than English and Chinese: its floating-ball texts fall back. */
export type Table = Omit<CompleteTable, 'settings'> & {
  settings: Omit<CompleteTable['settings'], 'floatingBall'>;
};

/** The dotted path of a text. */
export type TextKey = ParseKeys;

declare module 'i18next' {
  interface CustomTypeOptions {
    resources: { translation: typeof en };
    strictKeyChecks: true;
  }
}
