import { expect } from 'vitest';
import type { App, AppOptions } from '../support/app';
import type { Page } from '../support/page';
import type { Point } from '../support/picture';
import { until } from '../support/wait';

export type Start = (options: AppOptions) => Promise<App>;

export interface Shape {
  type: string;
  opacity: number;
  props: Record<string, unknown>;
}

/** Asks again until the expectation holds. */
export const eventually = <Value>(probe: () => Value | Promise<Value>) =>
  expect.poll(probe, { timeout: 45_000 });

/** Waits until the toolbar's page takes hotkeys. */
export async function toolbarOf(app: App) {
  const toolbar = await app.page('toolbar');
  await toolbar.until('Boolean(window.switchTool)');
  return toolbar;
}

/** The toolbar returns above a drawing surface a moment after that has taken the focus. */
export async function clickInToolbar(app: App, ...labels: string[]) {
  const toolbar = await toolbarOf(app);
  for (const text of labels) await toolbar.click({ text });
}

/** The drawing of the canvas or the whiteboard, read from the editor that the SDK publishes. */
export class Surface {
  private constructor(readonly page: Page) {}

  static async of(app: App, label: 'canvas' | 'whiteboard') {
    await app.window(label);
    const page = await app.page(label);
    await page.until(`Boolean(document.querySelector('.tl-canvas'))`);
    return new Surface(page);
  }

  shapes() {
    return this.page.evaluate<Shape[]>('editor.getCurrentPageShapesSorted()');
  }

  async types() {
    return (await this.shapes()).map(({ type }) => type);
  }

  untilTool(tool: string) {
    return this.page.until(`editor.getPath().endsWith('${tool}.idle')`);
  }

  untilStyle(style: string, value: string) {
    return this.page.until(
      `editor.getInstanceState().stylesForNextShape['tldraw:${style}'] === '${value}'`,
    );
  }

  /** Gives the shape that the drag has made. */
  async draw(from: Point, to: Point = { x: from.x + 80, y: from.y + 60 }) {
    const before = (await this.shapes()).length;
    // Few steps: without a graphics card each costs a slow frame of the whole screen.
    await this.page.drag(from, to, 2);
    await this.page.until('!editor.inputs.isPointing');
    return until('a new shape', async () => (await this.shapes())[before]);
  }

  async click(at: Point) {
    await this.page.move(at);
    await this.page.press();
    await this.page.release();
  }

  /** With the text or the note tool; leaves the shape being edited. */
  async write(at: Point, text: string) {
    await this.click(at);
    await this.page.until(`document.activeElement.tagName === 'TEXTAREA'`);
    // The editor fills a newly focused text field in the next frame, over what was typed before.
    await this.page.evaluate(`void ((window.hasNextFrame = false),
      requestAnimationFrame(() => requestAnimationFrame(() => (window.hasNextFrame = true))))`);
    await this.page.until('window.hasNextFrame');
    await this.page.type(text);
    await this.page.until(`editor.getEditingShape().props.text === ${JSON.stringify(text)}`);
    return this.page.evaluate<Shape>('editor.getEditingShape()');
  }
}
