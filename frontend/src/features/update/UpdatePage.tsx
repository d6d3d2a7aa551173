import { Button, makeStyles, tokens } from '@fluentui/react-components';
import { useMemo } from 'react';
import { useTranslation } from 'react-i18next';
import { currentWindow } from '~/bridge/window';
import { NoticeWindow } from '~/theme/NoticeWindow';
import { releaseNotesHtml } from './release-notes';
import { UpdateButton } from './UpdateButton';
import { useUpdate } from './useUpdate';

const useStyles = makeStyles({
  warning: { margin: '12px 24px', color: 'red', textAlign: 'center', textWrap: 'balance' },
  notes: {
    overflowWrap: 'anywhere',
    '& > :first-child': { marginTop: 0 },
    '& :is(h1, h2, h3)': { margin: '16px 0 8px', fontSize: '18px' },
    '& :is(p, ul, ol)': { margin: '8px 0' },
    '& :is(ul, ol)': { paddingLeft: '24px' },
    '& a': { color: tokens.colorBrandForegroundLink },
    '& img': { maxWidth: '100%' },
    '& table': { borderCollapse: 'collapse' },
    '& :is(th, td)': { padding: '2px 8px', border: `1px solid ${tokens.colorNeutralStroke2}` },
    '& pre': { whiteSpace: 'pre-wrap' },
  },
});

const failureTexts = {
  checkFailed: 'settings.about.checkFailed',
  downloadFailed: 'update.downloadFailed',
  installFailed: 'update.installFailed',
} as const;

export function UpdatePage() {
  const { t } = useTranslation();
  const styles = useStyles();
  const { stage, update, forced, progress, updateNow } = useUpdate();
  const notes = useMemo(() => releaseNotesHtml(update?.body ?? ''), [update]);

  const close = (text: string) => <Button onClick={currentWindow.close}>{text}</Button>;
  if (stage === 'upToDate') {
    return (
      <NoticeWindow title={t('settings.about.latestVersion')} buttons={close(t('common.close'))} />
    );
  }

  const failure = stage in failureTexts && failureTexts[stage as keyof typeof failureTexts];
  // The window has no frame, so even a forced update can be left once it has failed.
  const canPostpone = failure || (stage === 'ready' && !forced);
  return (
    <NoticeWindow
      title={t('update.newVersion', { version: update?.version ?? '...' })}
      subtitle={forced && <p className={styles.warning}>{t('update.versionTooOld')}</p>}
      footer={
        failure && (
          <p role="alert" className={styles.warning}>
            {t(failure)}
          </p>
        )
      }
      buttons={
        stage !== 'checking' && (
          <>
            {canPostpone && close(t('update.updateLater'))}
            <UpdateButton updating={stage === 'updating'} progress={progress} onClick={updateNow} />
          </>
        )
      }
    >
      <div className={styles.notes} dangerouslySetInnerHTML={{ __html: notes }} />
    </NoticeWindow>
  );
}
