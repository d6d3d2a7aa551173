import { useTranslation } from 'react-i18next';
import { countdownAudioAtom } from '~/state/tools';
import { HotkeySection } from '../hotkeys/HotkeySection';
import { SettingSwitch } from '../settings/controls';
import { Section, Sections } from '../settings/Section';
import { useSetting } from '../settings/useSetting';

export function CountdownTab() {
  const { t } = useTranslation();
  return (
    <Sections>
      <Section title={t('countdown.audio')}>
        <SettingSwitch {...useSetting(countdownAudioAtom)} />
      </Section>
      <HotkeySection name="hotkey_tool_countdown" />
    </Sections>
  );
}
