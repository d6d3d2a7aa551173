import { useTranslation } from 'react-i18next';
import { call } from '~/bridge/commands';
import { magnifierConfig, useConfig } from '~/state/config';
import { HotkeySection } from '../hotkeys/HotkeySection';
import { SettingSlider, SettingSwitch } from '../settings/controls';
import { Section, Sections } from '../settings/Section';
import { areaSizeRange, magnificationRange } from './ranges';

const sendWheelShortcuts = (enabled: boolean) => call('set_magnifier_wheel_shortcuts', { enabled });

export function MagnifierTab() {
  const { t } = useTranslation();
  const [config, change] = useConfig(magnifierConfig);
  if (!config) return null;

  return (
    <Sections>
      <Section title={t('magnifier.areaSize')}>
        <SettingSlider
          {...areaSizeRange}
          initialValue={config.size}
          onChange={(size) => change({ size })}
        />
      </Section>
      <Section title={t('magnifier.zoomLevel')}>
        <SettingSlider
          {...magnificationRange}
          tooltip={String}
          initialValue={config.scale}
          onChange={(scale) => change({ scale })}
        />
      </Section>
      <HotkeySection name="hotkey_tool_magnifier" />
      <Section title={t('magnifier.wheelShortcuts')} description={t('magnifier.wheelShortcutsTip')}>
        <SettingSwitch
          value={config.wheelShortcuts}
          onChange={async (wheelShortcuts) => {
            await sendWheelShortcuts(wheelShortcuts);
            await change({ wheelShortcuts });
          }}
        />
      </Section>
    </Sections>
  );
}
