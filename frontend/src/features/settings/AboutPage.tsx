import { Link, makeStyles } from '@fluentui/react-components';
import { useEffect, useState, type MouseEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { logo } from '~/artwork/icons';
import { call } from '~/bridge/commands';
import { host } from '~/bridge/host';
import { appVersion, openLink } from '~/bridge/system';
import { checkForUpdate } from '~/bridge/updater';
import { currentWindow } from '~/bridge/window';
import { PillButton } from './PillButton';
import { useToast } from './useToast';

const useStyles = makeStyles({
  page: {
    display: 'flex',
    flexDirection: 'column',
    alignItems: 'center',
    justifyContent: 'center',
    gap: '12px',
    minHeight: '80%',
    fontSize: '16px',
    lineHeight: '24px',
    textAlign: 'center',
    overflowWrap: 'anywhere',
  },
  logo: { width: '100%', maxWidth: '284px' },
});

function openWithSystem(event: MouseEvent<HTMLAnchorElement>) {
  event.preventDefault();
  void openLink(event.currentTarget.href);
}

export function AboutPage() {
  const { t } = useTranslation();
  const styles = useStyles();
  const toast = useToast();
  const { supportAddress } = host().settings;
  const [version, setVersion] = useState('');
  const [checking, setChecking] = useState(false);
  useEffect(() => void appVersion().then(setVersion), []);

  async function check() {
    setChecking(true);
    try {
      if (await checkForUpdate()) {
        void call('open_update_window');
        await currentWindow.close();
      } else {
        toast('success', t('settings.about.latestVersion'));
      }
    } catch (error) {
      console.error(error);
      toast('error', t('settings.about.checkFailed'));
    }
    setChecking(false);
  }

  return (
    <div className={styles.page}>
      <img className={styles.logo} src={logo} alt="GlintPoint" />
      {supportAddress && (
        <Link as="a" href={`mailto:${supportAddress}`} draggable={false} onClick={openWithSystem}>
          {supportAddress}
        </Link>
      )}
      <span>{t('settings.about.currentVersion', { version })}</span>
      <PillButton disabled={checking} onClick={check}>
        {t(checking ? 'settings.about.checkingUpdate' : 'settings.about.checkUpdate')}
      </PillButton>
    </div>
  );
}
