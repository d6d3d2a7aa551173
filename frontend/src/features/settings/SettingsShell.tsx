import { Button, makeStyles, Toaster, Tooltip } from '@fluentui/react-components';
import { Dismiss24Filled, Subtract24Filled } from '@fluentui/react-icons';
import { Outlet, useLocation } from '@tanstack/react-router';
import { useEffect, useRef } from 'react';
import { useTranslation } from 'react-i18next';
import { currentWindow, dragRegion } from '~/bridge/window';
import { FluentProvider, lightTheme } from '~/theme/pellow';
import { WindowFrame } from '~/theme/WindowFrame';
import { hiddenScrollBars } from './scrolling';
import { Sidebar } from './Sidebar';

const windowButtons = [
  { label: 'common.minimize', icon: <Subtract24Filled />, action: currentWindow.minimize },
  { label: 'common.close', icon: <Dismiss24Filled />, action: currentWindow.close },
] as const;

const useStyles = makeStyles({
  layout: { display: 'flex', width: '100vw', height: '100vh', userSelect: 'none' },
  body: { display: 'flex', flexDirection: 'column', flexGrow: 1, minWidth: 0 },
  header: {
    display: 'flex',
    alignItems: 'center',
    justifyContent: 'flex-end',
    gap: '24px',
    minHeight: '88px',
    padding: '0 48px',
  },
  content: {
    flexGrow: 1,
    padding: '0 clamp(20px, 3vw, 48px) 40px',
    overflow: 'auto',
    ...hiddenScrollBars,
  },
});

export function SettingsShell() {
  const { t } = useTranslation();
  const styles = useStyles();
  const content = useRef<HTMLElement>(null);
  const path = useLocation({ select: (location) => location.pathname });
  useEffect(() => {
    content.current?.scrollTo(0, 0);
  }, [path]);

  return (
    <WindowFrame>
      <FluentProvider theme={lightTheme}>
        <div className={styles.layout}>
          <Sidebar />
          <div className={styles.body}>
            <header className={styles.header} {...dragRegion}>
              {windowButtons.map(({ label, icon, action }) => (
                <Tooltip key={label} content={t(label)} relationship="label" withArrow>
                  <Button appearance="transparent" icon={icon} onClick={action} />
                </Tooltip>
              ))}
            </header>
            <main ref={content} className={styles.content}>
              <Outlet />
            </main>
          </div>
          <Toaster position="top" timeout={3000} />
        </div>
      </FluentProvider>
    </WindowFrame>
  );
}
