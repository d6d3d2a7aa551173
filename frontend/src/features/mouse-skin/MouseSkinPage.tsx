import { useTranslation } from 'react-i18next';
import { Section, Sections } from '../settings/Section';
import { DisplaySettings } from './DisplaySettings';
import { SkinList } from './SkinList';

export function MouseSkinPage() {
  const { t } = useTranslation();
  return (
    <Sections>
      <Section title={t('settings.mouseskin.displaySettings')}>
        <DisplaySettings />
      </Section>
      <Section title={t('settings.mouseskin.skins')}>
        <SkinList />
      </Section>
    </Sections>
  );
}
