import { defineConfig } from 'vitest/config';

// Every test of these projects starts real programs on a private desktop of its own.
const programs = {
  testTimeout: 120_000,
  hookTimeout: 120_000,
  execArgv: ['--experimental-websocket'],
  expect: { poll: { timeout: 45_000 } },
};
const underWine = { ...programs, globalSetup: 'tests/windows/wine.ts' };

export default defineConfig({
  cacheDir: 'build/vitest',
  test: {
    maxWorkers: 4,
    projects: [
      {
        extends: 'frontend/vite.config.ts',
        root: 'frontend',
        test: { name: 'pages', environment: 'jsdom', include: ['src/**/*.test.ts'] },
      },
      { test: { name: 'unit', include: ['tests/unit/*.test.ts'], ...underWine } },
      { test: { name: 'desktop', include: ['tests/desktop/**/*.test.ts'], ...programs } },
      { test: { name: 'windows', include: ['tests/windows/**/*.test.ts'], ...underWine } },
    ],
  },
});
