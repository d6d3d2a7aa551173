import { useAtom } from 'jotai';
import { useTranslation } from 'react-i18next';
import { setScreenZoomScale, setScreenZoomSmooth } from '~/native/screen-zoom';
import { screenZoomScaleAtom, screenZoomSmoothAtom } from '~/state/tools';
import { HotkeySection } from '../hotkeys/HotkeySection';
import { SettingRadios, SettingSlider, SettingSwitch } from '../settings/controls';
import { Section, Sections } from '../settings/Section';
import { useToast } from '../settings/useToast';
import { magnificationRange } from './ranges';

export function ScreenZoomTab() {
  const { t } = useTranslation();
  const toast = useToast();
  const [smooth, setSmooth] = useAtom(screenZoomSmoothAtom);
  const [scale, setScale] = useAtom(screenZoomScaleAtom);

  return (
    <Sections>
      <Section title={t('screenshot.mode.title')}>
        <SettingRadios
          options={[
            ['normal', t('screenshot.mode.normal')],
            ['cursor', t('screenshot.mode.realtime')],
          ]}
          value="normal"
          // There is no real-time zoom yet; the notice says so, in Chinese in every language.
          onChange={() => toast('info', '提示', '该功能开发中，下个版本推出，敬请期待')}
        />
      </Section>
      <Section title={t('screenshot.smoothZoom')} description={t('screenshot.smoothZoomInfo')}>
        <SettingSwitch
          value={smooth}
          onChange={(value) => {
            setSmooth(value);
            return setScreenZoomSmooth(value);
          }}
        />
      </Section>
      <Section title={t('screenshot.zoomLevel')}>
        <SettingSlider
          {...magnificationRange}
          initialValue={scale}
          onChange={(value) => {
            setScale(value);
            return setScreenZoomScale(value);
          }}
        />
      </Section>
      <HotkeySection name="hotkey_screenshot" />
    </Sections>
  );
}
