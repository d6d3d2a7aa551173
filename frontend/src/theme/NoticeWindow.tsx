import { makeStyles } from '@fluentui/react-components';
import type { ReactNode } from 'react';
import { logo } from '~/artwork/icons';
import { dragRegion } from '~/bridge/window';
import { FluentProvider, lightTheme } from './pellow';
import { WindowFrame } from './WindowFrame';

const useStyles = makeStyles({
  // The frame's border takes a pixel at the top and one at the bottom.
  page: {
    display: 'flex',
    flexDirection: 'column',
    height: 'calc(100vh - 2px)',
    fontSize: '16px',
    lineHeight: '24px',
  },
  header: { marginTop: '36px', textAlign: 'center', pointerEvents: 'none' },
  logo: { display: 'block', margin: '0 auto' },
  title: { margin: '12px 24px', fontSize: '20px', fontWeight: 500, lineHeight: '28px' },
  body: { flexGrow: 1, padding: '12px 24px', overflowY: 'auto' },
  buttons: {
    display: 'flex',
    flexShrink: 0,
    '& > button': {
      flex: '1 1 0',
      height: '64px',
      borderRadius: 0,
      fontSize: '20px',
      fontWeight: 500,
      lineHeight: '24px',
    },
  },
});

interface NoticeWindowProps {
  title: string;
  subtitle?: ReactNode;
  children?: ReactNode;
  /** Stands between the scrolling body and the buttons. */
  footer?: ReactNode;
  /** They share the window's bottom edge equally. */
  buttons: ReactNode;
}

/** The page of a small frameless window that tells the user something and offers a choice. */
export function NoticeWindow({ title, subtitle, children, footer, buttons }: NoticeWindowProps) {
  const styles = useStyles();
  return (
    <WindowFrame borderRadius={24}>
      <FluentProvider theme={lightTheme}>
        <div className={styles.page} {...dragRegion}>
          <header className={styles.header}>
            <img className={styles.logo} src={logo} width={211} alt="GlintPoint" />
            <h1 className={styles.title}>{title}</h1>
            {subtitle}
          </header>
          <main className={styles.body}>{children}</main>
          {footer}
          <div className={styles.buttons}>{buttons}</div>
        </div>
      </FluentProvider>
    </WindowFrame>
  );
}
