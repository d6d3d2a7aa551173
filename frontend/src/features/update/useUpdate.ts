import { useEffect, useState } from 'react';
import { call } from '~/bridge/commands';
import { appVersion } from '~/bridge/system';
import { checkForUpdate, downloadUpdate, installUpdate, type Update } from '~/bridge/updater';
import { isBelowMinimumVersion } from './minimum-version';

export type Stage =
  | 'checking'
  | 'checkFailed'
  | 'upToDate'
  | 'ready'
  | 'updating'
  | 'downloadFailed'
  | 'installFailed';

const noProgress = { total: 0, received: 0 };

/** Checks for an update when the page opens, and carries it out on request. */
export function useUpdate() {
  const [stage, setStage] = useState<Stage>('checking');
  const [update, setUpdate] = useState<Update | null>(null);
  const [forced, setForced] = useState(false);
  const [progress, setProgress] = useState(noProgress);

  useEffect(() => {
    async function check(): Promise<Stage> {
      const found = await checkForUpdate();
      if (!found) return 'upToDate';
      setUpdate(found);
      if (await isBelowMinimumVersion(await appVersion())) {
        setForced(true);
        await call('close_windows');
      }
      return 'ready';
    }
    if (stage === 'checking') check().then(setStage, () => setStage('checkFailed'));
  }, [stage]);

  async function updateNow() {
    if (!update) return setStage('checking');
    setStage('updating');
    let failure: Stage = 'downloadFailed';
    try {
      await downloadUpdate((message) => {
        if (message.event === 'Started') {
          setProgress({ total: message.contentLength ?? 0, received: 0 });
        } else if (message.event === 'Progress') {
          setProgress(({ total, received }) => ({
            total,
            received: received + message.chunkLength,
          }));
        }
      });
      failure = 'installFailed';
      await installUpdate();
    } catch {
      setProgress(noProgress);
      setStage(failure);
    }
  }

  return { stage, update, forced, progress, updateNow };
}
