/** Each language by its own name. */
export const languageNames = {
  en: 'English',
  zh: '简体中文',
  es: 'Español',
  pt: 'Português',
  fr: 'Français',
  de: 'Deutsch',
  id: 'Indonesia',
  it: 'Italiano',
  ko: '한국어',
  ja: '日本語',
};
