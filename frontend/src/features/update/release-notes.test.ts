import { expect, test } from 'vitest';
import { releaseNotesHtml } from './release-notes';

test.each([
  ['a task list', '- [x] done\n- [ ] to do', /☑\s+done.*☐\s+to do/s],
  ['a list that goes on counting', '3. third', /<ol start="3">/],
  ['an aligned column', '| size |\n|--:|\n| 20 |', /<td align="right">/],
  [
    'a field that asks for something',
    '<input type="password"><textarea></textarea>',
    /^(<p>)?(<\/p>)?\s*$/,
  ],
])('%s', (_, markdown, html) => {
  expect(releaseNotesHtml(markdown)).toMatch(html);
});
