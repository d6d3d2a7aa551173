import { hotkeyScenario } from '../scenarios/hotkeys';
import { LinuxApp } from './app';

hotkeyScenario(async (options) => {
  const app = await LinuxApp.prepare(options);
  // The window manager holds this one.
  return { app, takenKey: 'Alt+F4' };
});
