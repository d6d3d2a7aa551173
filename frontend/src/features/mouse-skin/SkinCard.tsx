import { makeStyles, mergeClasses } from '@fluentui/react-components';
import type { ReactNode } from 'react';
import { colors } from '~/theme/colors';

const useStyles = makeStyles({
  card: {
    position: 'relative',
    minWidth: 0,
    '&:not(:hover):not(:focus-within) > [data-action]': { opacity: 0 },
  },
  button: {
    display: 'grid',
    gap: '8px',
    width: '100%',
    padding: 0,
    border: 'none',
    backgroundColor: 'transparent',
    color: 'inherit',
    font: 'inherit',
    cursor: 'pointer',
    overflowWrap: 'anywhere',
  },
  picture: {
    position: 'relative',
    display: 'grid',
    placeItems: 'center',
    boxSizing: 'border-box',
    width: '100%',
    aspectRatio: '1',
    border: '2px solid #F0F0F0',
    borderRadius: '12px',
    color: colors.mutedText,
    fontSize: '48px',
    transition: 'border-color 0.15s, transform 0.15s',
    ':hover': { border: `2px solid ${colors.accent}` },
  },
  growing: { ':hover': { transform: 'scale(1.05)' } },
  thumbnail: {
    position: 'absolute',
    inset: '8%',
    width: '84%',
    height: '84%',
    objectFit: 'contain',
  },
  action: { position: 'absolute', top: '8px', right: '8px' },
});

interface SkinCardProps {
  name: string;
  /** A thumbnail's address, or a sign. */
  picture: string | ReactNode;
  /** A button in the corner, shown while the pointer is over the card. */
  action?: ReactNode;
  onClick(): unknown;
}

export function SkinCard({ name, picture, action, onClick }: SkinCardProps) {
  const styles = useStyles();
  const isThumbnail = typeof picture === 'string';
  return (
    <div className={styles.card}>
      <button className={styles.button} onClick={onClick}>
        <span className={mergeClasses(styles.picture, isThumbnail && styles.growing)}>
          {isThumbnail ? (
            <img className={styles.thumbnail} src={picture} alt="" loading="lazy" />
          ) : (
            picture
          )}
        </span>
        {name}
      </button>
      {action && (
        <div data-action className={styles.action}>
          {action}
        </div>
      )}
    </div>
  );
}
