import { useAtom, useAtomValue } from 'jotai';
import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { call } from '~/bridge/commands';
import { autostart } from '~/bridge/system';
import { setSkinAlwaysVisible, setSkinThreeTap } from '~/native/cursor';
import { ConfigStorage } from '~/state/config';
import { alwaysVisibleAtom, cursorAtom, threeTapAtom } from '~/state/cursor';
import { languageAtom, type Language } from '~/state/language';
import { latestWins } from '~/util/latest-wins';
import { SettingRadios, SettingSwitch } from './controls';
import { Section, Sections } from './Section';
import { useSetting } from './useSetting';

const offeredLanguages: Language[] = ['en', 'es', 'pt', 'fr', 'de', 'id', 'it', 'ko', 'ja'];

const setTrayLanguage = latestWins(async (language: Language) => {
  await ConfigStorage.setItem('lang', language);
  await call('update_tray_menu');
});

/** Always shows what the system says, not what was clicked. */
function AutostartSwitch() {
  const [enabled, setEnabled] = useState(false);
  useEffect(() => void autostart.isEnabled().then(setEnabled), []);

  async function change(enable: boolean) {
    await (enable ? autostart.enable() : autostart.disable());
    setEnabled(await autostart.isEnabled());
  }
  return <SettingSwitch value={enabled} onChange={change} />;
}

export function GeneralPage() {
  const { t } = useTranslation();
  const [language, setLanguage] = useAtom(languageAtom);
  const noSkin = !useAtomValue(cursorAtom);
  const threeTap = useSetting(threeTapAtom, setSkinThreeTap);
  const alwaysVisible = useSetting(alwaysVisibleAtom, setSkinAlwaysVisible);

  return (
    <Sections compact>
      <Section title={t('settings.basic.autoStart')}>
        <AutostartSwitch />
      </Section>
      <Section title={t('settings.basic.language.title')} info={t('settings.basic.language.info')}>
        <SettingRadios
          options={offeredLanguages.map((code) => [code, t(`settings.basic.language.${code}`)])}
          value={language}
          onChange={(code) => {
            setLanguage(code);
            return setTrayLanguage(code);
          }}
        />
      </Section>
      <Section title={t('settings.basic.threeTap.title')} info={t('settings.basic.threeTap.info')}>
        <SettingSwitch {...threeTap} disabled={noSkin} />
      </Section>
      <Section
        title={t('settings.basic.alwaysVisible.title')}
        info={t('settings.basic.alwaysVisible.info')}
      >
        <SettingSwitch {...alwaysVisible} disabled={noSkin} />
      </Section>
    </Sections>
  );
}
