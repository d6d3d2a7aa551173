import { makeStyles, Spinner, tokens } from '@fluentui/react-components';
import { AddRegular } from '@fluentui/react-icons';
import { useState, type SyntheticEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { localFileUrl } from '~/bridge/files';
import type { TextKey } from '~/i18n';
import { colors } from '~/theme/colors';
import { pickImage } from '../settings/pick-image';
import { useToast } from '../settings/useToast';

const useStyles = makeStyles({
  slot: { display: 'grid', alignContent: 'start', gap: '6px', width: '128px', textAlign: 'center' },
  frame: { position: 'relative', height: '128px', borderRadius: '8px', overflow: 'hidden' },
  picker: {
    position: 'relative',
    display: 'grid',
    placeItems: 'center',
    width: '100%',
    height: '100%',
    padding: 0,
    border: `1px dashed ${colors.mutedText}`,
    borderRadius: 'inherit',
    backgroundColor: colors.divider,
    color: colors.mutedText,
    fontSize: '32px',
    cursor: 'pointer',
    outlineOffset: '-2px',
    ':enabled:hover': { border: `1px solid ${colors.accent}` },
    ':disabled': { opacity: 0.4, cursor: 'not-allowed' },
  },
  image: { position: 'absolute', inset: 0, width: '100%', height: '100%', objectFit: 'scale-down' },
  bar: {
    position: 'absolute',
    inset: 'auto 0 0',
    width: '100%',
    padding: '4px',
    border: 'none',
    backgroundColor: 'rgba(0, 0, 0, 0.55)',
    color: 'white',
    fontFamily: 'inherit',
    fontSize: '12px',
    lineHeight: '16px',
    cursor: 'pointer',
    ':hover': { backgroundColor: 'rgba(0, 0, 0, 0.7)' },
  },
  required: { color: tokens.colorPaletteRedForeground3 },
});

interface ImageSlotProps {
  label: string;
  initialPath: string;
  required?: boolean;
  disabled?: boolean;
  /** Told of each image that has loaded and is square. */
  onAccept(path: string, side: number): void;
  onSetFocus?(): void;
}

export function ImageSlot({
  label,
  initialPath,
  required,
  disabled,
  onAccept,
  onSetFocus,
}: ImageSlotProps) {
  const { t } = useTranslation();
  const styles = useStyles();
  const toast = useToast();
  const [path, setPath] = useState(initialPath);
  const [loadedPath, setLoadedPath] = useState('');
  const loading = path !== '' && path !== loadedPath;

  async function pick() {
    const picked = await pickImage(
      t('settings.mouseskin.imageFiles'),
      t('settings.mouseskin.selectSkinImage'),
    );
    if (picked) setPath(picked);
  }

  function refuse(reason: TextKey) {
    setPath('');
    setLoadedPath('');
    toast('error', t(reason));
  }

  function check({ currentTarget: image }: SyntheticEvent<HTMLImageElement>) {
    if (image.naturalWidth !== image.naturalHeight)
      return refuse('settings.mouseskin.addFailedRatio');
    setLoadedPath(path);
    onAccept(path, image.naturalWidth);
  }

  return (
    <div className={styles.slot}>
      <div className={styles.frame}>
        <button className={styles.picker} aria-label={label} disabled={disabled} onClick={pick}>
          {path ? (
            <img
              key={path}
              className={styles.image}
              src={localFileUrl(path)}
              alt=""
              hidden={loading}
              onLoad={check}
              onError={() => refuse('common.imageLoadFailed')}
            />
          ) : (
            <AddRegular />
          )}
          {loading && <Spinner size="small" />}
        </button>
        {onSetFocus && path && !loading && (
          <button className={styles.bar} onClick={onSetFocus}>
            {t('settings.mouseskin.setFocus')}
          </button>
        )}
      </div>
      <span>
        {label}
        {required && <span className={styles.required}> *</span>}
      </span>
    </div>
  );
}
