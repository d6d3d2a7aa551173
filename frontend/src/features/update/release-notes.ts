import DOMPurify from 'dompurify';
import { Marked } from 'marked';

const converter = new Marked({
  gfm: true,
  breaks: false,
  renderer: { checkbox: ({ checked }) => (checked ? '☑ ' : '☐ ') },
});

/** Markdown as HTML that can run no script, and cannot cover or imitate the page around it. */
export function releaseNotesHtml(markdown: string): string {
  return DOMPurify.sanitize(converter.parse(markdown, { async: false }), {
    USE_PROFILES: { html: true },
    FORBID_TAGS: ['style', 'form', 'button', 'input', 'select', 'textarea', 'dialog'],
    FORBID_ATTR: ['style', 'class', 'popover'],
    ALLOW_DATA_ATTR: false,
    // Anything else, a relative address too, would take the window itself to another page.
    ALLOWED_URI_REGEXP: /^(?:https?|mailto|tel):/i,
    // That pattern is held against every attribute that is not known to be no address.
    ADD_URI_SAFE_ATTR: ['start', 'align', 'colspan', 'rowspan', 'width'],
  });
}
