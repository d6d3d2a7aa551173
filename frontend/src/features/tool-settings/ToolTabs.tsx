import { Link, Outlet } from '@tanstack/react-router';
import { useTranslation } from 'react-i18next';
import { useTabStyles } from '../settings/tab-styles';

// The tab "screenshot" holds the screen zoom's settings.
const tabs = ['screenshot', 'magnifier', 'spotlight', 'whiteboard', 'countdown', 'canvas'] as const;

export function ToolTabs() {
  const { t } = useTranslation();
  const styles = useTabStyles();
  return (
    <>
      <nav className={styles.strip} style={{ columnGap: 28, marginBottom: 48 }}>
        {tabs.map((tab) => (
          <Link
            key={tab}
            to={`/settings/features/${tab}`}
            replace
            className={styles.tab}
            draggable={false}
          >
            {t(`settings.features.${tab}`)}
          </Link>
        ))}
      </nav>
      <Outlet />
    </>
  );
}
