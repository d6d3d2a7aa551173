import i18next from 'i18next';
import { initReactI18next } from 'react-i18next';
import { de } from './de';
import { en } from './en';
import { es } from './es';
import { fr } from './fr';
import { id } from './id';
import { it } from './it';
import { ja } from './ja';
import { ko } from './ko';
import { pt } from './pt';
import { zh } from './zh';

export type { TextKey } from './table';

const tables = { en, zh, es, pt, fr, de, id, it, ko, ja };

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
