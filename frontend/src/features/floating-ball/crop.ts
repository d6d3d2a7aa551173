import { clamp, type Point, type Size } from '~/util/geometry';
import { createDrawing, encodePng } from '~/util/pictures';

export const frameSide = 320;
export const circleDiameter = 212;
const logoSide = 512;

/** The picture always covers the circle, and fills the frame along its longer side if that does. */
export function displaySize({ width, height }: Size): Size {
  const factor = Math.max(
    circleDiameter / Math.min(width, height),
    frameSide / Math.max(width, height),
  );
  return { width: width * factor, height: height * factor };
}

/** Keeps the circle, moved from the centre by `offset`, inside both the frame and the picture. */
export function limitOffset(offset: Point, shown: Size): Point {
  const limit = (distance: number, extent: number) => {
    const reach = Math.max(0, (Math.min(extent, frameSide) - circleDiameter) / 2);
    return clamp(distance, -reach, reach);
  };
  return { x: limit(offset.x, shown.width), y: limit(offset.y, shown.height) };
}

/** What the circle shows, as a PNG that is see-through around it. */
export function renderLogo(picture: CanvasImageSource, shown: Size, offset: Point) {
  const context = createDrawing({ width: logoSide, height: logoSide });
  const radius = logoSide / 2;
  context.translate(radius, radius);
  context.arc(0, 0, radius, 0, 2 * Math.PI);
  context.clip();
  context.scale(logoSide / circleDiameter, logoSide / circleDiameter);
  context.drawImage(
    picture,
    -shown.width / 2 - offset.x,
    -shown.height / 2 - offset.y,
    shown.width,
    shown.height,
  );
  return encodePng(context);
}
