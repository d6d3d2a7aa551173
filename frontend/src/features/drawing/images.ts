import {
  AssetRecordType,
  getHashForString,
  type Editor,
  type TLAsset,
  type VecLike,
} from '@tldraw/tldraw';
import { pickFile } from '~/bridge/dialog';
import { localFileUrl } from '~/bridge/files';
import { basename } from '~/bridge/path';
import { createDrawing, loadImage, readAsDataUrl } from '~/util/pictures';

export const imageTypes = ['image/jpeg', 'image/png', 'image/gif', 'image/webp', 'image/svg+xml'];

/** The largest share of the view that a new image covers. */
const viewShare = 0.9;
/** Pixels kept for each pixel that a new image covers, so that it is sharp in a saved picture. */
const detail = 2;

function shrink(image: HTMLImageElement, scale: number, type: string) {
  const width = Math.ceil(image.naturalWidth * scale);
  const height = Math.ceil(image.naturalHeight * scale);
  const context = createDrawing({ width, height });
  context.drawImage(image, 0, 0, width, height);
  return context.canvas.toDataURL(type);
}

/**
 * Stands in for the SDK's reader of image files, which the content security policy stops. The image
 * is fitted into the view: for a larger one the SDK would zoom out, and so move every stroke away
 * from what it points at.
 */
export async function createImageAsset(editor: Editor, file: File): Promise<TLAsset> {
  const image = await loadImage(await readAsDataUrl(file));
  const { naturalWidth: width, naturalHeight: height } = image;
  const view = editor.getViewportPageBounds();
  const scale = Math.min(1, (viewShare * view.w) / width, (viewShare * view.h) / height);
  const isAnimated = file.type === 'image/gif';
  const isOversized = scale * detail < 1 && !isAnimated && file.type !== 'image/svg+xml';
  const src = isOversized ? shrink(image, scale * detail, file.type) : image.src;
  return AssetRecordType.create({
    id: AssetRecordType.createId(getHashForString(`${scale} ${src}`)),
    type: 'image',
    props: {
      name: file.name,
      src,
      w: width * scale,
      h: height * scale,
      mimeType: file.type,
      isAnimated,
    },
  });
}

export function placeImages(editor: Editor, files: File[], point?: VecLike) {
  editor.mark('insert image');
  return editor.putExternalContent({ type: 'files', files, point, ignoreParent: true });
}

/**
 * Asks for an image file and puts it in the middle of the view. Fails when the file cannot be read
 * as a picture, and ends without an image when the user cancels.
 */
export async function insertImage(editor: Editor) {
  const path = await pickFile({
    filters: [{ name: '图片', extensions: ['jpg', 'png', 'gif', 'webp'] }],
  });
  if (path === null) return;
  const response = await fetch(localFileUrl(path));
  if (!response.ok) throw new Error(`${path} cannot be read`);
  const blob = await response.blob();
  const file = new File([blob], await basename(path), { type: blob.type });
  const before = new Set(editor.getCurrentPageShapeIds());
  await placeImages(editor, [file], editor.getViewportPageCenter());
  // The SDK passes over a file that it cannot read without a word.
  const isPlaced = [...editor.getCurrentPageShapeIds()].some(
    (id) => !before.has(id) && editor.getShape(id)?.type === 'image',
  );
  if (!isPlaced) throw new Error(`${path} is no picture that can be shown`);
}
