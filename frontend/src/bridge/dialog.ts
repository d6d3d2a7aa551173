import { operation } from './host';

export interface FileFilter {
  name: string;
  extensions: string[];
}

/** The chosen file's path, or null when the user cancels. */
export const pickFile = (options: { title?: string; filters?: FileFilter[] }) =>
  operation<string | null>('dialog', 'open', options);

/** The chosen folder's path, or null when the user cancels. */
export const pickFolder = (options: { title?: string } = {}) =>
  operation<string | null>('dialog', 'open', { ...options, directory: true });

export const showMessage = (
  message: string,
  options: { title?: string; kind?: 'info' | 'error' } = {},
) => operation('dialog', 'message', { message, ...options });
