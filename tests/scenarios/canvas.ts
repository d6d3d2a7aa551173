import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { laterStart, type App } from '../support/app';
import type { Page } from '../support/page';
import { clickInToolbar, eventually, Surface, toolbarOf, type Start } from './presenter';

/** Places for shapes, clear of each other and of the toolbar. */
const place = (index: number) => ({
  x: 60 + (index % 12) * 140,
  y: 80 + Math.floor(index / 12) * 130,
});

export const canvasScenarios = (start: Start) =>
  describe('the canvas', { timeout: 300_000 }, () => {
    let app: App;
    let toolbar: Page;
    let canvas: Surface;

    beforeAll(async () => {
      app = await start({ stores: laterStart });
      toolbar = await toolbarOf(app);
    });
    afterAll(() => app.stop());

    beforeEach(async () => {
      await app.desktop.key('ctrl+2');
      canvas = await Surface.of(app, 'canvas');
      await canvas.untilTool('draw');
      expect(await canvas.shapes()).toEqual([]);
    });
    afterEach(async () => {
      await toolbar.call('set_canvas_visible', { visible: false });
      await eventually(() => canvas.page.has('.tl-canvas')).toBe(false);
    });

    async function choose(label: string, tool: string) {
      await clickInToolbar(app, label);
      await canvas.untilTool(tool);
    }

    /** Gives the ids that the picker offers. */
    async function openPicker(field: string) {
      await toolbar.click(`[data-picker=${field}]`);
      await toolbar.boundsOf(`[data-field=${field}]`);
      return toolbar.evaluate<string[]>(
        `[...document.querySelectorAll('[data-field=${field}]')].map((e) => e.ariaLabel)`,
      );
    }

    const choice = (field: string, id: string) => `[data-field=${field}][aria-label=${id}]`;
    const pick = (field: string, id: string) => toolbar.click(choice(field, id));

    it('draws with each tool in the chosen style', async () => {
      await clickInToolbar(app, 'Blue', 'Extra Thick', 'Dashed');
      await canvas.untilStyle('dash', 'dashed');
      const style = { color: 'blue', size: 'xl', dash: 'dashed' };
      const tools = [
        ['Highlighter', { type: 'highlight', opacity: 0.5, props: { color: 'blue', size: 'xl' } }],
        ['Pencil', { type: 'draw', opacity: 1, props: style }],
        ['Shapes', { type: 'geo', props: style }],
        ['Arrow', { type: 'arrow', props: style }],
        ['Line', { type: 'line', props: style }],
      ] as const;
      for (const [index, [label, shape]] of tools.entries()) {
        await choose(label, shape.type);
        expect(await canvas.draw(place(index))).toMatchObject(shape);
        await canvas.untilTool(shape.type);
      }

      await choose('Frame', 'frame');
      expect((await canvas.draw(place(5))).type).toBe('frame');

      await choose('Eraser', 'eraser');
      const { x, y } = place(1);
      await canvas.page.drag({ x: x + 70, y }, { x, y: y + 60 });
      await eventually(() => canvas.types()).toEqual([
        'highlight',
        'geo',
        'arrow',
        'line',
        'frame',
      ]);

      await choose('Laser', 'laser');
      await canvas.page.evaluate(
        `void editor.on('tick', () => (window.lasered ||= editor.getInstanceState().scribbles.some((s) => s.color === 'laser')))`,
      );
      await canvas.page.drag(place(12), place(14));
      await canvas.page.until('window.lasered');
    });

    it('draws every shape and every arrowhead', async () => {
      await choose('Shapes', 'geo');
      const shapes = await openPicker('geo');
      expect(new Set(shapes).size).toBe(19);
      // Going back and forth with the pointer for each of them would take a minute.
      for (const geo of shapes) {
        await toolbar.evaluate(`document.querySelector('${choice('geo', geo)}').click()`);
        await canvas.untilStyle('geo', geo);
        await canvas.page.evaluate(`void editor.createShape({ type: 'geo' })`);
      }
      expect((await canvas.shapes()).map(({ props }) => props.geo)).toEqual(shapes);
      await pick('geo', 'star');
      await canvas.untilStyle('geo', 'star');
      expect((await canvas.draw(place(2))).props).toMatchObject({ geo: 'star' });

      await choose('Arrow', 'arrow');
      const heads = await openPicker('arrowheadEndStyle');
      expect(new Set(heads).size).toBe(8);
      for (const [index, id] of heads.entries()) {
        const head = id === 'triangle-inverted' ? 'inverted' : id;
        const end = index % 2 ? 'arrowheadStart' : 'arrowheadEnd';
        await openPicker(`${end}Style`);
        await pick(`${end}Style`, id);
        await canvas.untilStyle(end, head);
        expect((await canvas.draw(place(24 + index))).props).toMatchObject({ [end]: head });
      }
    });

    it('writes in every font, and takes typed letters for text, not for colours', async () => {
      await choose('Text', 'text');
      await clickInToolbar(app, 'Green');
      for (const [index, font] of ['sans', 'serif', 'mono', 'draw'].entries()) {
        await pick('font', font);
        await canvas.untilStyle('font', font);
        expect((await canvas.write(place(1 + index * 2), 'ruby')).props).toMatchObject({
          font,
          color: 'green',
        });
        await canvas.click(place(40));
        await canvas.untilTool('text');
      }
      const loadedFonts = `[...document.fonts].filter((font) => font.status === 'loaded').length`;
      expect(await canvas.page.evaluate(loadedFonts)).toBe(4);

      await canvas.page.key('p');
      await choose('Note', 'note');
      expect(await canvas.write(place(26), 'by')).toMatchObject({
        type: 'note',
        props: { color: 'violet' },
      });
    });

    it('copies, pastes, deletes, clears and undoes one step at a time', async () => {
      await canvas.draw(place(0));
      await choose('Select', 'select');
      await canvas.page.drag({ x: 20, y: 40 }, { x: 200, y: 200 });
      await canvas.page.until('editor.getSelectedShapeIds().length && !editor.inputs.isPointing');
      await canvas.page.evaluate(`void (navigator.clipboard.write = ((write) => (items) =>
        write(items).then(() => (window.copied = true)))(navigator.clipboard.write.bind(navigator.clipboard)))`);
      await canvas.page.key('ctrl+c');
      await canvas.page.until('window.copied');

      const steps = [
        [() => canvas.page.key('ctrl+v'), 2],
        [() => canvas.page.key('Delete'), 1],
        [() => app.desktop.key('alt+r'), 0],
        [() => app.desktop.key('ctrl+z'), 1],
        [() => clickInToolbar(app, 'Undo'), 2],
      ] as const;
      for (const [act, count] of steps) {
        await act();
        await eventually(() => canvas.shapes()).toHaveLength(count);
      }
    });

    it('clears on a right click when it is set to', async () => {
      await canvas.draw(place(0));
      await canvas.page.evaluate(`addEventListener('storage', ({ key }) => (window[key] = true))`);
      await toolbar.evaluate(`localStorage.setItem('rightClickAction', '"clear"')`);
      await canvas.page.until('window.rightClickAction');
      await canvas.page.press('right');
      await canvas.page.release('right');
      await eventually(() => canvas.shapes()).toEqual([]);
    });

    it('leaves a text on the first Esc and clears up on the second', async () => {
      await choose('Text', 'text');
      await canvas.write(place(1), 'kept');
      await canvas.page.key('Escape');
      await canvas.untilTool('select');
      expect(await canvas.types()).toEqual(['text']);

      await canvas.page.key('Escape');
      await app.untilGone('canvas');
      await eventually(() => app.bounds('toolbar')).toMatchObject({ width: 140 });
    });
  });
