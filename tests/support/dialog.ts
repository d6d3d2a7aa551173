import type { App } from './app';
import { until } from './wait';

const untilDialog = (app: App) =>
  until('a dialog', async () => {
    const window = await app.desktop.focusedWindow();
    return window && (window.role === 'dialog' || /^(Open|Select)/.test(window.title)) && window;
  });

/** Answers the file or folder dialog that is opening. */
export async function choosePath(app: App, path: string) {
  const { id, role } = await untilDialog(app);
  await app.desktop.key(role ? 'ctrl+l' : 'ctrl+a');
  await app.desktop.type(app.nativePath(path));
  await app.desktop.key('Return');
  await until('the dialog to close', async () => !(await app.desktop.boundsOf(id)));
}
