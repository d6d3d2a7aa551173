import type { Button } from './desktop';
import { centreOf, type Point, type Rect } from './picture';
import { until } from './wait';

/** A CSS selector, or an element by its own text or its accessible label. */
export type Target = string | { text: string };

function elementScript(target: Target) {
  const shown = (selector: string) =>
    `[...document.querySelectorAll(${JSON.stringify(selector)})].filter((e) => e.getClientRects().length)`;
  if (typeof target === 'string') return `${shown(target)}[0]`;
  // The last match is the innermost one, and that of a dialog rather than of the page behind it.
  return `${shown('body *:not([role=tooltip])')}.findLast((e) =>
    [e.textContent.trim(), e.getAttribute('aria-label')].includes(${JSON.stringify(target.text)}))`;
}

/** The page of one window of the running program, in either engine. */
export abstract class Page {
  /** The value of a script expression, awaited and passed through JSON. */
  abstract evaluate<Value = unknown>(expression: string): Promise<Value>;

  // Real input. Points are in the page's own pixels.
  abstract move(to: Point): Promise<void>;
  abstract press(button?: Button): Promise<void>;
  abstract release(button?: Button): Promise<void>;
  abstract doubleClick(target: Target): Promise<void>;
  /** A combination as xdotool names it, such as "ctrl+a" or "Return". */
  abstract key(combination: string): Promise<void>;
  abstract type(text: string): Promise<void>;

  /** Calls a command or an operation as the page would; fails with the host's error text. */
  call<Value = unknown>(command: string, args: object = {}) {
    return this.evaluate<Value>(
      `window.glintpoint.core.call(${JSON.stringify(command)}, ${JSON.stringify(args)})`,
    );
  }

  until<Value = unknown>(expression: string) {
    return until(expression, () => this.evaluate<Value>(expression));
  }

  text() {
    return this.evaluate<string>('document.body.innerText');
  }

  untilText(text: string) {
    return until(`the text "${text}"`, async () => (await this.text()).includes(text));
  }

  has(target: Target) {
    return this.evaluate<boolean>(`Boolean(${elementScript(target)})`);
  }

  /** An expression that looks at the page, as this engine gives a look that agrees with itself. */
  protected look(expression: string) {
    return expression;
  }

  /** Waits for the element, scrolls it into view, and gives its place once it has come to rest. */
  async boundsOf(target: Target) {
    const script = this.look(`((e) => {
      e.scrollIntoView({ block: 'nearest', inline: 'nearest', behavior: 'instant' });
      // On a busy machine an element that is sliding in can stand still between two looks.
      const arriving = document.getAnimations().some(({ playState, effect }) =>
        playState === 'running' && effect.getTiming().iterations === 1 && effect.target.contains(e));
      const { x, y, width, height } = e.getBoundingClientRect();
      return arriving ? null : { x, y, width, height };
    })(${elementScript(target)})`);
    let before: string;
    return until(`the element ${JSON.stringify(target)}`, async () => {
      const bounds = await this.evaluate<Rect | null>(script);
      const rests = JSON.stringify(bounds) === before;
      before = JSON.stringify(bounds);
      return rests && bounds;
    });
  }

  async click(target: Target, button: Button = 'left') {
    await this.move(centreOf(await this.boundsOf(target)));
    await this.press(button);
    await this.release(button);
  }

  async drag(from: Point, to: Point, steps = 8) {
    await this.move(from);
    await this.press();
    for (let step = 1; step <= steps; step++) {
      await this.move({
        x: from.x + ((to.x - from.x) * step) / steps,
        y: from.y + ((to.y - from.y) * step) / steps,
      });
    }
    await this.release();
  }
}
