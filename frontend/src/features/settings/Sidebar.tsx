import { makeStyles } from '@fluentui/react-components';
import { Link } from '@tanstack/react-router';
import { useTranslation } from 'react-i18next';
import { logo } from '~/artwork/icons';
import { navigationIcons } from '~/artwork/navigation';
import { colors } from '~/theme/colors';
import { hiddenScrollBars } from './scrolling';

const entries = [
  { name: 'basic', title: 'settings.basic.title' },
  { name: 'mouseskin', title: 'settings.skin' },
  { name: 'features', title: 'settings.features.title' },
  { name: 'floatingball', title: 'settings.floatingBall.title' },
  { name: 'hotkey', title: 'settings.hotkey.title' },
  { name: 'about', title: 'settings.about.title' },
] as const;

const useStyles = makeStyles({
  sidebar: {
    display: 'flex',
    flexDirection: 'column',
    flexShrink: 0,
    boxSizing: 'border-box',
    width: '252px',
    minWidth: '220px',
    paddingBottom: '16px',
    borderRight: `4px solid ${colors.divider}`,
    overflowX: 'hidden',
    overflowY: 'auto',
    ...hiddenScrollBars,
  },
  logo: { flexShrink: 0, margin: '36px 0 20px 32px', objectFit: 'contain', objectPosition: 'left' },
  entry: {
    position: 'relative',
    display: 'flex',
    alignItems: 'center',
    flexShrink: 0,
    gap: '8px',
    minHeight: '44px',
    marginTop: '6px',
    padding: '0 12px 0 24px',
    color: colors.mutedText,
    fontSize: '16px',
    fontWeight: 500,
    lineHeight: '24px',
    textDecorationLine: 'none',
    outlineOffset: '-2px',
    ':hover': { backgroundColor: colors.accentTint },
    '&[aria-current]': { color: colors.text, backgroundColor: colors.accentTint },
    '&[aria-current]::after': {
      content: '""',
      position: 'absolute',
      inset: '0 0 0 auto',
      width: '6px',
      borderRadius: '10px',
      backgroundColor: colors.accent,
    },
  },
  title: { overflow: 'hidden', whiteSpace: 'nowrap', textOverflow: 'ellipsis' },
});

export function Sidebar() {
  const { t } = useTranslation();
  const styles = useStyles();
  return (
    <nav className={styles.sidebar}>
      <img className={styles.logo} src={logo} width={160} height={36} alt="GlintPoint" />
      {entries.map(({ name, title }) => (
        <Link key={name} to={`/settings/${name}`} className={styles.entry} draggable={false}>
          {({ isActive }) => (
            <>
              <img
                src={navigationIcons[name][isActive ? 'active' : 'inactive']}
                width={24}
                height={24}
                alt=""
              />
              <span className={styles.title}>{t(title)}</span>
            </>
          )}
        </Link>
      ))}
    </nav>
  );
}
