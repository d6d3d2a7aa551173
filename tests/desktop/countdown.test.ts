import { expect, it, onTestFinished } from 'vitest';
import { countdownScenarios } from '../scenarios/countdown';
import { laterStart } from '../support/app';
import { LinuxApp } from './app';

countdownScenarios(LinuxApp.start);

it('the countdown opens no larger than its monitor', async () => {
  const app = await LinuxApp.start({ stores: laterStart, scale: 2 });
  onTestFinished(() => app.stop());
  await app.desktop.key('ctrl+0');
  expect(await app.window('countdown')).toEqual({ x: 0, y: 0, width: 1920, height: 1080 });
});
