import { SquareHintRegular, SquareRegular } from '@fluentui/react-icons';
import { useRef, useState } from 'react';
import { useHotkeys } from 'react-hotkeys-hook';
import { useTranslation } from 'react-i18next';
import { currentWindow, dragRegion } from '~/bridge/window';
import { FluentProvider, lightTheme } from '~/theme/pellow';
import { IconButton } from '../window-controls/IconButton';
import { ResizeHandles } from '../window-controls/ResizeHandles';
import {
  CloseButton,
  FullscreenButton,
  MinimizeButton,
  PinButton,
} from '../window-controls/WindowButtons';
import { BottomBar } from './BottomBar';
import styles from './CountdownPage.module.css';
import { CountdownState, displayText, type Timer } from './timer';
import { useTimer } from './useTimer';

const controlsDelay = 1000;
const pulsingSeconds = 10;

function Display({ state, remaining }: Timer) {
  const { t } = useTranslation();
  const pulses = state === CountdownState.started && remaining <= pulsingSeconds;
  return (
    <div className={styles.display}>
      {state === CountdownState.ended && (
        <div className={styles.timeUp}>{t('countdown.timeUp')}</div>
      )}
      <div
        key={pulses ? remaining : 'steady'}
        role="timer"
        className={styles.time}
        data-hours={remaining >= 3600}
        data-pulses={pulses}
      >
        {pulses ? remaining : displayText(remaining)}
      </div>
    </div>
  );
}

export function CountdownPage() {
  const { t } = useTranslation();
  const timer = useTimer();
  const [transparent, setTransparent] = useState(false);
  const [fullscreen, setFullscreen] = useState(false);
  const [controlsShown, setControlsShown] = useState(true);
  const hiding = useRef<number>();

  useHotkeys('space', (event) => event.repeat || timer.toggle(), { preventDefault: true });
  useHotkeys('escape', timer.reset);

  function showControls() {
    setControlsShown(true);
    clearTimeout(hiding.current);
    hiding.current = window.setTimeout(() => setControlsShown(false), controlsDelay);
  }

  function toggleFullscreen() {
    currentWindow.setFullscreen(!fullscreen).catch(console.error);
    setFullscreen(!fullscreen);
  }

  return (
    <FluentProvider theme={lightTheme} style={{ background: 'transparent' }}>
      <div
        className={styles.page}
        data-transparent={transparent}
        onMouseMove={showControls}
        {...dragRegion}
      >
        {!fullscreen && <ResizeHandles />}
        <Display {...timer} />
        <div className={styles.windowControls} hidden={!controlsShown}>
          <IconButton
            label={t(
              transparent ? 'countdown.cancelTransparent' : 'countdown.transparentBackground',
            )}
            icon={transparent ? <SquareRegular /> : <SquareHintRegular />}
            onClick={() => setTransparent(!transparent)}
          />
          <PinButton />
          <MinimizeButton />
          <FullscreenButton
            fullscreen={fullscreen}
            label={t(fullscreen ? 'countdown.windowMode' : 'countdown.maximize')}
            onClick={toggleFullscreen}
          />
          <CloseButton onClick={currentWindow.close} />
        </div>
        {(controlsShown || timer.state !== CountdownState.started) && (
          <BottomBar timer={timer} onStart={() => setControlsShown(false)} />
        )}
      </div>
    </FluentProvider>
  );
}
