import type { ToolbarDirection } from '~/state/toolbar';
import type { Size } from '~/util/geometry';

const collapsedSide = 140;
const collapsedMargin = 16;

const collapsedSize: Size = { width: collapsedSide, height: collapsedSide };
const expandedSizes: Record<ToolbarDirection, Size> = {
  horizontal: { width: 800, height: collapsedSide },
  vertical: { width: collapsedSide, height: 680 },
};

/** The native side sizes the window; the page tells from its viewport what it has to draw. */
export function fitToViewport(viewport: Size, direction: ToolbarDirection) {
  const length = direction === 'horizontal' ? viewport.width : viewport.height;
  const expanded = length > collapsedSide + collapsedMargin;
  const { width, height } = expanded ? expandedSizes[direction] : collapsedSize;
  return { expanded, scale: Math.min(1, viewport.width / width, viewport.height / height) };
}
