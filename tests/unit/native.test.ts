// Runs the C++ unit tests, some of which draw into real windows.
import { readdirSync } from 'node:fs';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { Desktop } from '../support/desktop';
import { projectPath } from '../support/processes';
import { Wine } from '../windows/wine';

const programsOf = (preset: string) =>
  readdirSync(projectPath(`build/${preset}/tests`))
    .filter((name) => /_test(\.exe)?$/.test(name))
    .map((name) => ({ name, path: projectPath(`build/${preset}/tests/${name}`) }));

async function expectToPass(output: Promise<string>) {
  const report = await output.catch((error) => expect.fail(`${error.message}\n${error.stdout}`));
  expect(report).toMatch(/PASSED {2}] [1-9]/);
}

describe('on Linux, with the address and undefined-behaviour sanitizers', () => {
  let desktop: Desktop;
  beforeAll(async () => void (desktop = await Desktop.start()));
  afterAll(() => desktop.stop());

  test.each(programsOf('sanitize'))('$name', ({ path }) =>
    expectToPass(desktop.run(path, '--gtest_brief=1')),
  );
});

describe('under Wine', () => {
  let wine: Wine;
  beforeAll(async () => void (wine = await Wine.start()));
  afterAll(() => wine.desktop.stop());

  test.each(programsOf('windows'))('$name', ({ path }) =>
    expectToPass(wine.run(path, '--gtest_brief=1')),
  );
});
