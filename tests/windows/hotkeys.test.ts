import { once } from 'node:events';
import { hotkeyScenario } from '../scenarios/hotkeys';
import { WindowsApp } from './app';
import { equipment } from './wine';

hotkeyScenario(async (options) => {
  const app = await WindowsApp.prepare(options);
  await once(app.wine.spawn(equipment('hold_key.exe')).stderr, 'data');
  return { app, takenKey: 'Ctrl+Alt+h' };
});
