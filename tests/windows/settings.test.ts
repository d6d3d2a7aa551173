import { describe } from 'vitest';
import { partialRecordScenario, settingsScenario } from '../scenarios/settings';
import { WindowsApp } from './app';

const runKey = 'HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run';

describe('the settings', () => {
  settingsScenario(WindowsApp.start, async ({ wine }) =>
    (await wine.run('reg', 'query', runKey)).includes('pellow-desktop.exe'),
  );
});

partialRecordScenario(WindowsApp.start);
