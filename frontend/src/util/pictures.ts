import type { Size } from './geometry';

export const readAsDataUrl = (blob: Blob) =>
  new Promise<string>((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result as string);
    reader.onerror = () => reject(reader.error);
    reader.readAsDataURL(blob);
  });

export async function loadImage(source: string) {
  const image = new Image();
  await new Promise((resolve, reject) => {
    image.onload = resolve;
    image.onerror = () => reject(new Error('image load failed'));
    image.src = source;
  });
  return image;
}

/** An empty picture to draw on. */
export function createDrawing({ width, height }: Size) {
  const context = Object.assign(document.createElement('canvas'), { width, height }).getContext(
    '2d',
  );
  if (!context) throw new Error('canvas context failed');
  context.imageSmoothingQuality = 'high';
  return context;
}

export async function encodePng({ canvas }: CanvasRenderingContext2D) {
  const png = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, 'image/png'));
  if (!png) throw new Error('toBlob failed');
  return new Uint8Array(await png.arrayBuffer());
}
