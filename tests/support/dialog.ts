import type { App } from './app';
import { until } from './wait';

/** Waits until a native dialog has the keyboard. */
export const untilDialog = (app: App) =>
  until('a dialog', async () => {
    const window = await app.desktop.focusedWindow();
    return window?.role === 'dialog' && window;
  });

/** Answers the file or folder dialog that is opening. */
export async function choosePath(app: App, path: string) {
  const { id } = await untilDialog(app);
  await app.desktop.key('ctrl+l');
  await app.desktop.type(app.nativePath(path));
  await app.desktop.key('Return');
  await until('the dialog to close', async () => !(await app.desktop.boundsOf(id)));
}
