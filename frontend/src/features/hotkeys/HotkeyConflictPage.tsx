import { Button, Checkbox } from '@fluentui/react-components';
import { useTranslation } from 'react-i18next';
import { call } from '~/bridge/commands';
import { currentWindow } from '~/bridge/window';
import { hotkeyConflictConfig, useConfig } from '~/state/config';
import { AccentButton } from '~/theme/AccentButton';
import { NoticeWindow } from '~/theme/NoticeWindow';

function openHotkeySettings() {
  void call('open_settings_window', { path: 'hotkey' });
  void currentWindow.close();
}

export function HotkeyConflictPage() {
  const { t } = useTranslation();
  const [config, changeConfig] = useConfig(hotkeyConflictConfig);
  if (!config) return null;

  return (
    <NoticeWindow
      title={t('settings.hotkey.conflict')}
      footer={
        <Checkbox
          style={{ alignSelf: 'center', marginBottom: 12 }}
          label={t('settings.hotkey.dontShowAgain')}
          checked={config.ignore}
          onChange={(_, { checked }) => changeConfig({ ignore: checked === true })}
        />
      }
      buttons={
        <>
          <Button onClick={currentWindow.close}>{t('settings.hotkey.resetLater')}</Button>
          <AccentButton onClick={openHotkeySettings}>{t('settings.hotkey.goToReset')}</AccentButton>
        </>
      }
    >
      <div style={{ textAlign: 'center', textWrap: 'balance' }}>
        <p>{t('settings.hotkey.conflictDetected')}</p>
        <p>{t('settings.hotkey.resetHotkeyWarning')}</p>
      </div>
    </NoticeWindow>
  );
}
