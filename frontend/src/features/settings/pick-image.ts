import { pickFile } from '~/bridge/dialog';

/** Asks for a picture file; null when the user cancels. */
export const pickImage = (filterName: string, title?: string) =>
  pickFile({ title, filters: [{ name: filterName, extensions: ['png', 'jpg', 'jpeg', 'webp'] }] });
