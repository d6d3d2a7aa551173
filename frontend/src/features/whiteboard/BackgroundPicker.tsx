import { Button, Popover, PopoverSurface, PopoverTrigger } from '@fluentui/react-components';
import { CheckmarkFilled, ColorBackgroundRegular } from '@fluentui/react-icons';
import { useAtom } from 'jotai';
import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { whiteboardBackgroundAtom } from '~/state/tools';
import { IconButton } from '../window-controls/IconButton';
import styles from './BackgroundPicker.module.css';
import { backgroundOf, backgrounds, backgroundStyle, defaultBackground } from './backgrounds';

const surface = {
  padding: 10,
  border: '1px solid rgba(191, 149, 108, 0.22)',
  borderRadius: 16,
  background: '#fffdfb',
  color: '#1a1a1a',
};

/** Gives the function that stops listening. */
function onDismiss(close: () => void) {
  const listening = new AbortController();
  const first = { capture: true, signal: listening.signal };
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key !== 'Escape') return;
    // If it reached the page, it would close a full-screen board.
    event.stopPropagation();
    close();
  };
  // A stroke is no click, so the popover would stay open over it.
  const onPointerDown = ({ target }: PointerEvent) => {
    if ((target as Element).closest('.tl-container')) close();
  };
  window.addEventListener('keydown', onKeyDown, first);
  window.addEventListener('pointerdown', onPointerDown, first);
  return () => listening.abort();
}

export function BackgroundPicker() {
  const { t } = useTranslation();
  const [id, setId] = useAtom(whiteboardBackgroundAtom);
  const [open, setOpen] = useState(false);
  const current = backgroundOf(id);

  useEffect(() => (open ? onDismiss(() => setOpen(false)) : undefined), [open]);

  return (
    <Popover
      open={open}
      onOpenChange={(_, data) => setOpen(data.open)}
      positioning={{ position: 'below', align: 'center', offset: 8, overflowBoundaryPadding: 8 }}
    >
      <PopoverTrigger disableButtonEnhancement>
        <IconButton
          aria-haspopup="dialog"
          size="small"
          label={t('whiteboard.changeBackground')}
          icon={<ColorBackgroundRegular />}
        />
      </PopoverTrigger>
      <PopoverSurface style={surface}>
        <div className={styles.heading}>
          {t('whiteboard.changeBackground')}
          <Button
            appearance="transparent"
            size="small"
            style={{ color: '#9A7356' }}
            onClick={() => setId(defaultBackground.id)}
          >
            {t('whiteboard.restoreDefaultBackground')}
          </Button>
        </div>
        <div className={styles.grid}>
          {backgrounds.map((background) => (
            <button
              key={background.id}
              className={styles.thumbnail}
              style={backgroundStyle(background)}
              aria-label={t(background.label)}
              aria-pressed={background === current}
              onClick={() => {
                setId(background.id);
                setOpen(false);
              }}
            >
              {background === current && <CheckmarkFilled className={styles.badge} />}
            </button>
          ))}
        </div>
      </PopoverSurface>
    </Popover>
  );
}
