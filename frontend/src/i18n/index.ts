import i18next from 'i18next';
import { initReactI18next } from 'react-i18next';
import { en } from './en';
import { zh } from './zh';

export type { TextKey } from './table';

const tables = { en, zh };

void i18next.use(initReactI18next).init({
  resources: Object.fromEntries(
    Object.entries(tables).map(([language, translation]) => [language, { translation }]),
  ),
  lng: 'zh',
  fallbackLng: 'zh',
  interpolation: { escapeValue: false }, // React escapes.
  showSupportNotice: false,
});

export { i18next };
