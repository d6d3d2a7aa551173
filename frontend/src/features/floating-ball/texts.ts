import { useTranslation } from 'react-i18next';

const english = {
  sizeLimit: 'Image size cannot exceed 2MB',
  layout: 'Toolbar Layout',
  singleLine: 'Single Line',
  doubleLine: 'Two Lines',
};

const chinese: typeof english = {
  sizeLimit: '图片大小不能超过 2MB',
  layout: '工具栏形式',
  singleLine: '单行',
  doubleLine: '两行',
};

/** Unlike the page's texts in the translation tables, these fall back to English. */
export const useOwnTexts = () =>
  useTranslation().i18n.resolvedLanguage?.startsWith('zh') ? chinese : english;
