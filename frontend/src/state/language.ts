import { sharedAtom } from './shared-atom';

export type Language = 'en' | 'zh' | 'es' | 'pt' | 'fr' | 'de' | 'id' | 'it' | 'ko' | 'ja';

export const languageAtom = sharedAtom<Language>('i18n', 'en');
