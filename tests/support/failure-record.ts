import { beforeEach } from 'vitest';

/** Something that a test started, which can tell how it stands. */
export interface Recorded {
  record(): string;
}

/** What the file's tests have started and not yet stopped. */
export const started = new Set<Recorded>();

/** The end of a text, so that a long log cannot drown the failure. */
export const lastLines = (text: string, count: number) =>
  text.trimEnd().split('\n').slice(-count).join('\n');

// A failure that does not come again can only be found from what was kept of it. Not an
// `afterEach`: once one of those fails, as one that asks a page that has gone does, the others are
// skipped.
beforeEach(({ task, onTestFailed }) =>
  onTestFailed(() => {
    for (const item of started) console.error(`after "${task.name}" failed:\n${item.record()}`);
  }),
);
