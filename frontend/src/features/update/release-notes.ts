import DOMPurify from 'dompurify';
import { marked } from 'marked';

/** Markdown as HTML that can run no script, and cannot cover or imitate the page around it. */
export function releaseNotesHtml(markdown: string): string {
  return DOMPurify.sanitize(marked.parse(markdown, { gfm: true, breaks: false, async: false }), {
    USE_PROFILES: { html: true },
    FORBID_TAGS: ['style', 'form', 'button', 'dialog'],
    FORBID_ATTR: ['style', 'class', 'popover'],
    ALLOW_DATA_ATTR: false,
    // Anything else, a relative address too, would take the window itself to another page.
    ALLOWED_URI_REGEXP: /^(?:https?|mailto|tel):/i,
  });
}
