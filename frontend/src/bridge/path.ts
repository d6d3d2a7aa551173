import { operation } from './host';

export const localDataFolder = () =>
  operation<string>('path', 'resolve_directory', { directory: 'AppLocalData' });

/** The folder that holds the program and its folder "resources". */
export const resourceFolder = () =>
  operation<string>('path', 'resolve_directory', { directory: 'Resource' });

/** Resolves "." and ".."; a part that begins with a separator does not restart the path. */
export const join = (...paths: string[]) => operation<string>('path', 'join', { paths });

/** The text after the last dot of the file name; fails for a name without one. */
export const extname = (path: string) => operation<string>('path', 'extname', { path });

export const basename = (path: string) => operation<string>('path', 'basename', { path });

export const dirname = (path: string) => operation<string>('path', 'dirname', { path });
