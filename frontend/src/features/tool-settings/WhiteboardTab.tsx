import { useTranslation } from 'react-i18next';
import { whiteboardRightClickAtom } from '~/state/tools';
import { HotkeySection } from '../hotkeys/HotkeySection';
import { SettingRadios } from '../settings/controls';
import { Section, Sections } from '../settings/Section';
import { useSetting } from '../settings/useSetting';

export function WhiteboardTab() {
  const { t } = useTranslation();
  return (
    <Sections>
      <HotkeySection name="hotkey_tool_whiteboard" />
      <Section title={t('canvas.rightClickAction')} info={t('canvas.rightClickInfo')}>
        <SettingRadios
          {...useSetting(whiteboardRightClickAtom)}
          options={[
            ['none', t('canvas.none')],
            ['clear', t('whiteboard.clear')],
            ['exit', t('whiteboard.exit')],
          ]}
        />
      </Section>
    </Sections>
  );
}
