import { Button, makeStyles } from '@fluentui/react-components';
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { saveToolbarLogo } from '~/native/toolbar-logo';
import { AccentButton } from '~/theme/AccentButton';
import { Modal } from '../settings/Modal';
import { useDrag } from '../settings/useDrag';
import { useToast } from '../settings/useToast';
import { circleDiameter, displaySize, frameSide, limitOffset, renderLogo } from './crop';

const centred = {
  position: 'absolute',
  top: '50%',
  left: '50%',
  transform: 'translate(-50%, -50%)',
} as const;

const useStyles = makeStyles({
  frame: {
    position: 'relative',
    margin: '8px auto',
    borderRadius: '4px',
    backgroundColor: '#F2ECE4',
    boxShadow: 'inset 0 0 0 1px rgba(0, 0, 0, 0.12)',
    overflow: 'hidden',
  },
  picture: centred,
  circle: {
    ...centred,
    boxSizing: 'border-box',
    border: '1px dashed rgba(255, 255, 255, 0.78)',
    borderRadius: '50%',
    boxShadow: '0 0 0 320px rgba(0, 0, 0, 0.22)',
    touchAction: 'none',
    cursor: 'grab',
    ':active': { cursor: 'grabbing' },
  },
});

const centre = { x: 0, y: 0 };

interface CropDialogProps {
  /** Loaded already. */
  picture: HTMLImageElement;
  onPickAnother(): unknown;
  onSaved(path: string): void;
  onClose(): void;
}

export function CropDialog({ picture, onPickAnother, onSaved, onClose }: CropDialogProps) {
  const { t } = useTranslation();
  const styles = useStyles();
  const toast = useToast();
  const [saving, setSaving] = useState(false);
  // The circle returns to the centre for another picture.
  const [moved, setMoved] = useState({ picture, offset: centre });
  const offset = moved.picture === picture ? moved.offset : centre;
  const shown = displaySize({ width: picture.naturalWidth, height: picture.naturalHeight });
  const drag = useDrag(offset, (start, by) =>
    setMoved({ picture, offset: limitOffset({ x: start.x + by.x, y: start.y + by.y }, shown) }),
  );

  async function upload() {
    setSaving(true);
    try {
      onSaved(await saveToolbarLogo(await renderLogo(picture, shown, offset)));
      onClose();
    } catch (error) {
      console.error(error);
      toast('error', t('common.imageSaveFailed'));
      setSaving(false);
    }
  }

  return (
    <Modal
      title={t('settings.floatingBall.logo.title')}
      style={{ maxWidth: 620, borderRadius: 24 }}
      busy={saving}
      onClose={onClose}
      actions={
        <>
          <Button
            shape="circular"
            style={{ minWidth: 118 }}
            disabled={saving}
            onClick={onPickAnother}
          >
            {t('settings.floatingBall.logo.reselect')}
          </Button>
          <Button shape="circular" disabled={saving} onClick={onClose}>
            {t('common.cancel')}
          </Button>
          <AccentButton shape="circular" disabled={saving} onClick={upload}>
            {t('settings.floatingBall.logo.confirmUpload')}
          </AccentButton>
        </>
      }
    >
      <div className={styles.frame} style={{ width: frameSide, height: frameSide }}>
        <img className={styles.picture} style={shown} src={picture.src} alt="" />
        <div
          {...drag}
          className={styles.circle}
          style={{
            width: circleDiameter,
            height: circleDiameter,
            marginLeft: offset.x,
            marginTop: offset.y,
          }}
        />
      </div>
    </Modal>
  );
}
