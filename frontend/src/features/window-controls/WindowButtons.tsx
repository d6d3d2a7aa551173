import {
  DismissRegular,
  FullScreenMaximizeRegular,
  FullScreenMinimizeRegular,
  PinOffRegular,
  PinRegular,
  SubtractRegular,
} from '@fluentui/react-icons';
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { currentWindow } from '~/bridge/window';
import { IconButton } from './IconButton';

interface Sized {
  size?: 'small';
}

export function MinimizeButton({ size }: Sized) {
  const { t } = useTranslation();
  return (
    <IconButton
      size={size}
      label={t('common.minimize')}
      icon={<SubtractRegular />}
      onClick={() => currentWindow.minimize().catch(console.error)}
    />
  );
}

/** For a window that opens always on top. */
export function PinButton({ size }: Sized) {
  const { t } = useTranslation();
  const [pinned, setPinned] = useState(true);
  return (
    <IconButton
      size={size}
      label={t(pinned ? 'countdown.cancelPinned' : 'countdown.pinWindow')}
      icon={pinned ? <PinOffRegular /> : <PinRegular />}
      onClick={() => {
        currentWindow.setAlwaysOnTop(!pinned).catch(console.error);
        setPinned(!pinned);
      }}
    />
  );
}

export function FullscreenButton(
  props: Sized & { fullscreen: boolean; label: string; onClick: () => void },
) {
  const { fullscreen, ...button } = props;
  const icon = fullscreen ? <FullScreenMinimizeRegular /> : <FullScreenMaximizeRegular />;
  return <IconButton icon={icon} {...button} />;
}

export function CloseButton(props: Sized & { onClick: () => void }) {
  const { t } = useTranslation();
  return <IconButton label={t('common.close')} icon={<DismissRegular />} {...props} />;
}
