import type { Editor } from '@tldraw/tldraw';
import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { call } from '~/bridge/commands';
import { currentWindow, dragRegion } from '~/bridge/window';
import { exitWhiteboard } from '../drawing/current-tool';
import {
  CloseButton,
  FullscreenButton,
  MinimizeButton,
  PinButton,
} from '../window-controls/WindowButtons';
import { BackgroundPicker } from './BackgroundPicker';
import { SaveButton } from './SaveButton';
import styles from './WhiteboardPage.module.css';

export function TitleBar({ editor }: { editor?: Editor }) {
  const { t } = useTranslation();
  const [fullscreen, setFullscreen] = useState(false);

  useEffect(() => void currentWindow.isFullscreen().then(setFullscreen), []);

  async function toggleFullscreen() {
    await call('set_whiteboard_fullscreen', { fullscreen: !fullscreen });
    setFullscreen(!fullscreen);
  }

  return (
    <header className={styles.titleBar} {...dragRegion}>
      <div {...dragRegion}>{editor && <SaveButton editor={editor} />}</div>
      <div {...dragRegion}>
        <BackgroundPicker />
        <MinimizeButton size="small" />
        <PinButton size="small" />
        <FullscreenButton
          size="small"
          fullscreen={fullscreen}
          label={t(fullscreen ? 'whiteboard.exitFullscreen' : 'whiteboard.fullscreen')}
          onClick={toggleFullscreen}
        />
        <CloseButton size="small" onClick={exitWhiteboard} />
      </div>
    </header>
  );
}
