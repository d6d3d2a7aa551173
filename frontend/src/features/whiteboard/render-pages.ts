import {
  atom,
  Box2d,
  createTLStore,
  createTLUser,
  defaultShapeUtils,
  Editor,
  getDefaultColorTheme,
  type TLUserPreferences,
} from '@tldraw/tldraw';
import { createDrawing, encodePng, loadImage, readAsDataUrl } from '~/util/pictures';
import type { Background } from './backgrounds';

const scale = 2;

/**
 * The SDK exports only an editor's current page. Turning the pages of a copy leaves the board as it
 * is, with its selection and its undo history, and the presenter free to draw on.
 */
function copyOf(editor: Editor, isDarkMode: boolean) {
  const userPreferences = atom<TLUserPreferences>('preferences', { id: 'export', isDarkMode });
  return new Editor({
    store: createTLStore({ shapeUtils: defaultShapeUtils, initialData: editor.store.serialize() }),
    shapeUtils: defaultShapeUtils,
    tools: [],
    user: createTLUser({ userPreferences }),
    getContainer: editor.getContainer,
  });
}

/** Not the SDK's own step from SVG to PNG, which first tries out canvases of a gigabyte and more. */
async function renderShapes(editor: Editor, bounds: Box2d) {
  const shapes = [...editor.getCurrentPageShapeIds()];
  const svg = await editor.getSvg(shapes, { bounds, scale, padding: 0, background: false });
  if (!svg) throw new Error('The page cannot be rendered');
  // As on the board, texts go without the SDK's outline.
  const { background } = getDefaultColorTheme({ isDarkMode: editor.user.getIsDarkMode() });
  svg.querySelectorAll(`text[stroke="${background}"]`).forEach((outline) => outline.remove());

  const source = new XMLSerializer().serializeToString(svg);
  const image = await loadImage(await readAsDataUrl(new Blob([source], { type: 'image/svg+xml' })));
  // WebKit reports the image as loaded before the fonts inside it are, and has no event for those.
  if (editor.environment.isSafari) await new Promise((resolve) => setTimeout(resolve, 250));
  return image;
}

async function compose(shapes: HTMLImageElement, { color, picture }: Background, board: Box2d) {
  const context = createDrawing({ width: shapes.naturalWidth, height: shapes.naturalHeight });
  context.fillStyle = color;
  context.fillRect(0, 0, shapes.naturalWidth, shapes.naturalHeight);

  if (picture) {
    // Where it is on the board, so that what was plotted keeps its coordinates.
    const image = await loadImage(picture.source);
    const width = board.w * picture.share * scale;
    const height = (width * image.naturalHeight) / image.naturalWidth;
    context.drawImage(
      image,
      (board.w * scale - width) / 2,
      (board.h * scale - height) / 2,
      width,
      height,
    );
  }

  context.drawImage(shapes, 0, 0);
  return encodePng(context);
}

/** A picture of each page that has shapes, with the page's number counted from 1. */
export async function* renderPages(editor: Editor, background: Background, isDarkMode: boolean) {
  const board = editor.getViewportPageBounds().clone();
  const bounds = new Box2d(0, 0, document.body.clientWidth, document.body.clientHeight);
  const copy = copyOf(editor, isDarkMode);
  try {
    for (const [index, page] of copy.getPages().entries()) {
      if (copy.setCurrentPage(page).getCurrentPageShapeIds().size === 0) continue;
      const shapes = await renderShapes(copy, bounds);
      yield { number: index + 1, png: await compose(shapes, background, board) };
    }
  } finally {
    copy.dispose();
  }
}
