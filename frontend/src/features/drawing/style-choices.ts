import type { ToolbarState } from '~/state/toolbar';

export const sizes = [
  { id: 's', dot: 4, label: 'toolbar.sizes.thin' },
  { id: 'm', dot: 8, label: 'toolbar.sizes.medium' },
  { id: 'l', dot: 10, label: 'toolbar.sizes.thick' },
  { id: 'xl', dot: 12, label: 'toolbar.sizes.extraThick' },
] as const;

export const lineStyles = [
  { id: 'draw', border: 'solid', label: 'toolbar.lines.solid' },
  { id: 'dashed', border: 'dashed', label: 'toolbar.lines.dashed' },
] as const;

export const colors = [
  { id: 'red', swatch: '#FF0000' },
  { id: 'yellow', swatch: '#FFBE00' },
  { id: 'blue', swatch: '#1A9BFF' },
  { id: 'violet', swatch: '#9610efff' },
  { id: 'green', swatch: '#1AAD19' },
  { id: 'black', swatch: '#3D3D3D' },
  { id: 'grey', swatch: '#CCCCCC' },
  { id: 'white', swatch: '#FFFFFF' },
] as const;

export const fonts = ['sans', 'serif', 'mono', 'draw'] as const;

export const arrowheads = [
  'none',
  'arrow',
  'triangle',
  'square',
  'dot',
  'diamond',
  'triangle-inverted',
  'bar',
] as const;

const shapes = [
  'arrow-down',
  'arrow-up',
  'arrow-left',
  'arrow-right',
  'check-box',
  'diamond',
  'hexagon',
  'octagon',
  'oval',
  'pentagon',
  'rhombus-2',
  'rhombus',
  'star',
  'trapezoid',
] as const;

export const shapesByDirection = {
  horizontal: ['rectangle', 'cloud', 'ellipse', ...shapes, 'triangle', 'x-box'],
  vertical: ['rectangle', 'ellipse', 'cloud', 'triangle', ...shapes, 'x-box'],
} as const;

/** The change that each line and colour hotkey makes, by the hotkey's name. */
export const styleHotkeys = new Map<string, Partial<ToolbarState>>([
  ...lineStyles.map(({ id }) => [`hotkey_line_${id}`, { dashStyle: id }] as const),
  ...colors.map(({ id }) => [`hotkey_color_${id}`, { drawColor: id }] as const),
]);

/** The style in effect: a field that is stored empty stands for its fallback. */
export const effectiveStyle = (state: ToolbarState) => ({
  font: state.font || 'sans',
  drawColor: state.drawColor || 'red',
  drawSize: state.drawSize || 'm',
  dashStyle: state.dashStyle || 'draw',
  geo: state.geo || 'rectangle',
  arrowheadStartStyle: state.arrowheadStartStyle || 'none',
  arrowheadEndStyle: state.arrowheadEndStyle || 'arrow',
});

export type DrawingStyle = ReturnType<typeof effectiveStyle>;
