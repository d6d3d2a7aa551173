import { makeStyles } from '@fluentui/react-components';
import { useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { localFileUrl } from '~/bridge/files';
import { AccentButton } from '~/theme/AccentButton';
import { colors } from '~/theme/colors';
import { clamp, type Point } from '~/util/geometry';
import { Modal } from '../settings/Modal';
import { useDrag } from '../settings/useDrag';

const useStyles = makeStyles({
  // The margin leaves room for a crosshair on the image's edge.
  box: {
    display: 'grid',
    placeItems: 'center',
    width: '320px',
    height: '320px',
    margin: '16px auto',
    backgroundColor: colors.divider,
  },
  area: { position: 'relative', outline: `1px dashed ${colors.mutedText}` },
  image: { display: 'block', maxWidth: '320px', maxHeight: '320px' },
  crosshair: {
    position: 'absolute',
    display: 'flex',
    margin: '-16px',
    cursor: 'move',
    touchAction: 'none',
  },
  hint: { textAlign: 'center' },
});

const crosshairShape =
  'M16 2v9M16 21v9M2 16h9M21 16h9M7 16a9 9 0 1 0 18 0a9 9 0 1 0-18 0M16 16h.01';

interface HotspotDialogProps {
  image: string;
  /** In fractions of the image's side. */
  hotspot: Point;
  onConfirm(hotspot: Point): void;
  onClose(): void;
}

export function HotspotDialog({ image, hotspot, onConfirm, onClose }: HotspotDialogProps) {
  const { t } = useTranslation();
  const styles = useStyles();
  const area = useRef<HTMLDivElement>(null);
  const [point, setPoint] = useState(hotspot);
  const drag = useDrag(point, (start, moved) => {
    const side = area.current?.offsetWidth;
    if (side)
      setPoint({
        x: clamp(start.x + moved.x / side, 0, 1),
        y: clamp(start.y + moved.y / side, 0, 1),
      });
  });

  return (
    <Modal
      title={t('settings.mouseskin.setClickPoint')}
      style={{ maxWidth: 440 }}
      onClose={onClose}
      actions={
        <AccentButton
          onClick={() => {
            onConfirm(point);
            onClose();
          }}
        >
          {t('common.confirm')}
        </AccentButton>
      }
    >
      <div className={styles.box}>
        <div ref={area} className={styles.area}>
          <img className={styles.image} src={localFileUrl(image)} alt="" />
          <div
            {...drag}
            className={styles.crosshair}
            style={{ left: `${point.x * 100}%`, top: `${point.y * 100}%` }}
            aria-label={t('settings.mouseskin.dragCrosshair')}
          >
            <svg width={32} height={32} fill="none" strokeLinecap="round">
              <path d={crosshairShape} stroke="white" strokeWidth={4} />
              <path d={crosshairShape} stroke="#D13438" strokeWidth={2} />
            </svg>
          </div>
        </div>
      </div>
      <div className={styles.hint}>{t('settings.mouseskin.dragCrosshair')}</div>
    </Modal>
  );
}
