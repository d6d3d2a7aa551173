import { SaveRegular } from '@fluentui/react-icons';
import type { Editor } from '@tldraw/tldraw';
import { useAtomValue } from 'jotai';
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { pickFolder, showMessage } from '~/bridge/dialog';
import { createFolder, writeFile } from '~/bridge/files';
import { join } from '~/bridge/path';
import { notifications } from '~/bridge/system';
import { whiteboardBackgroundAtom, whiteboardThemeAtom } from '~/state/tools';
import { IconButton } from '../window-controls/IconButton';
import { backgroundOf } from './backgrounds';
import { renderPages } from './render-pages';

/** The local time as YYYYMMDDHHMMSS. */
function timestamp() {
  const now = new Date();
  const local = new Date(now.getTime() - now.getTimezoneOffset() * 60_000);
  return local.toISOString().slice(0, 19).replace(/\D/g, '');
}

export function SaveButton({ editor }: { editor: Editor }) {
  const { t } = useTranslation();
  const background = backgroundOf(useAtomValue(whiteboardBackgroundAtom));
  const isDarkMode = useAtomValue(whiteboardThemeAtom) === 'dark';
  const [isSaving, setSaving] = useState(false);

  /** Gives the new folder, or null when the user cancels. */
  async function writePages() {
    const parent = await pickFolder();
    if (parent === null) return null;
    const folder = await join(parent, `${t('whiteboard.filePrefix')}_${timestamp()}`);
    // A second save within the same second finds the first one's folder, and leaves it as it is.
    await createFolder(folder, { recursive: false });
    for await (const { number, png } of renderPages(editor, background, isDarkMode)) {
      await writeFile(await join(folder, `${number}.png`), png);
    }
    return folder;
  }

  async function announce(path: string | null) {
    if (path === null || !(await notifications.isPermissionGranted())) return;
    await notifications.show(
      t('whiteboard.saveSuccess'),
      t('whiteboard.saveSuccessDetails', { path }),
    );
  }

  const reportFailure = (error: unknown) =>
    showMessage(error instanceof Error ? error.message : String(error), {
      title: t('whiteboard.saveFailed'),
      kind: 'error',
    });

  function save() {
    setSaving(true);
    writePages()
      .then(announce, reportFailure)
      .catch(console.error)
      .finally(() => setSaving(false));
  }

  return (
    <IconButton
      size="small"
      label={t('whiteboard.save')}
      icon={<SaveRegular />}
      disabled={isSaving}
      onClick={save}
    />
  );
}
