import { useTranslation } from 'react-i18next';
import { call } from '~/bridge/commands';
import { spotlightConfig, useConfig } from '~/state/config';
import { latestWins } from '~/util/latest-wins';
import { HotkeySection } from '../hotkeys/HotkeySection';
import { SettingSlider, SettingSwitch } from '../settings/controls';
import { Section, Sections } from '../settings/Section';
import { areaSizeRange } from './ranges';

const sendSize = latestWins((size: number) => call('set_spotlight_size', { size }));
const sendOpacity = latestWins((opacity: number) => call('set_spotlight_opacity', { opacity }));
const sendMiddleButton = (enabled: boolean) =>
  call('set_spotlight_middle_button_invoke', { enabled });
const sendWheelShortcuts = (enabled: boolean) => call('set_spotlight_wheel_shortcuts', { enabled });

export function SpotlightTab() {
  const { t } = useTranslation();
  const [config, change] = useConfig(spotlightConfig);
  if (!config) return null;

  return (
    <Sections>
      <Section title={t('spotlight.areaSize')}>
        <SettingSlider
          {...areaSizeRange}
          initialValue={config.size}
          onChange={(size) => sendSize(size).then(() => change({ size }))}
        />
      </Section>
      <Section title={t('spotlight.maskOpacity')}>
        <SettingSlider
          min={10}
          max={100}
          unit="%"
          tooltip={String}
          initialValue={config.opacity}
          onChange={(opacity) => sendOpacity(opacity).then(() => change({ opacity }))}
        />
      </Section>
      <HotkeySection name="hotkey_tool_spotlight" />
      <Section title={t('spotlight.middleButtonDoubleClick')}>
        <SettingSwitch
          value={config.middleButtonInvoke}
          onChange={(on) => sendMiddleButton(on).then(() => change({ middleButtonInvoke: on }))}
        />
      </Section>
      <Section title={t('spotlight.wheelShortcuts')} description={t('spotlight.wheelShortcutsTip')}>
        <SettingSwitch
          value={config.wheelShortcuts}
          onChange={(on) => sendWheelShortcuts(on).then(() => change({ wheelShortcuts: on }))}
        />
      </Section>
    </Sections>
  );
}
