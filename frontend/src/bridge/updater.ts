import { host, operation } from './host';

export interface Update {
  version: string;
  currentVersion: string;
  /** The release notes, as Markdown. */
  body: string | null;
  date: string | null;
}

export type DownloadEvent =
  | { event: 'Started'; contentLength: number | null }
  | { event: 'Progress'; chunkLength: number }
  | { event: 'Finished' };

export const checkForUpdate = () => operation<Update | null>('updater', 'check');

/** Downloads and verifies the package of the update that the last check found. */
export async function downloadUpdate(onEvent: (event: DownloadEvent) => void) {
  const channel = host().core.openChannel(onEvent);
  try {
    await operation('updater', 'download', { channel });
  } finally {
    host().core.closeChannel(channel);
  }
}

/** Starts the downloaded installer and ends the program. */
export const installUpdate = () => operation('updater', 'install');
