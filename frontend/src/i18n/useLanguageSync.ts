import { useAtomValue } from 'jotai';
import { useEffect } from 'react';
import { languageAtom } from '~/state/language';
import { i18next } from '.';

/** Keeps this window's texts in the language chosen in any window. */
export function useLanguageSync() {
  const language = useAtomValue(languageAtom);
  useEffect(() => {
    i18next.changeLanguage(language).catch((error: unknown) => {
      console.error('Error changing language:', error);
    });
  }, [language]);
}
