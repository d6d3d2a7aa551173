import { atom } from 'jotai';
import { sharedAtom, sharedRecordAtom } from './shared-atom';

export const ToolbarTool = {
  mouse: 'mouse',
  select: 'select',
  draw: 'draw',
  arrow: 'arrow',
  text: 'text',
  image: 'image',
  note: 'note',
  highlight: 'highlight',
  line: 'line',
  laser: 'laser',
  frame: 'frame',
  magnifier: 'magnifier',
  whiteboard: 'whiteboard',
  spotlight: 'spotlight',
  countdown: 'countdown',
  eraser: 'eraser',
  undo: 'undo',
  clear: 'clear',
  close: 'close',
  geo: 'geo',
} as const;
export type ToolbarTool = (typeof ToolbarTool)[keyof typeof ToolbarTool];

export const ToolbarDirection = { Horizontal: 'horizontal', Vertical: 'vertical' } as const;
export type ToolbarDirection = (typeof ToolbarDirection)[keyof typeof ToolbarDirection];

export const ToolbarLayout = { SingleLine: 'single-line', DoubleLine: 'double-line' } as const;
export type ToolbarLayout = (typeof ToolbarLayout)[keyof typeof ToolbarLayout];

export type DrawColor = 'red' | 'yellow' | 'blue' | 'violet' | 'green' | 'black' | 'grey' | 'white';
export type DrawSize = 's' | 'm' | 'l' | 'xl';
export type DashStyle = 'draw' | 'dashed';
export type DrawFont = 'sans' | 'serif' | 'mono' | 'draw';
export type Arrowhead =
  'none' | 'arrow' | 'triangle' | 'square' | 'dot' | 'diamond' | 'triangle-inverted' | 'bar';
export type GeoShape =
  | 'rectangle'
  | 'ellipse'
  | 'cloud'
  | 'triangle'
  | 'arrow-down'
  | 'arrow-up'
  | 'arrow-left'
  | 'arrow-right'
  | 'check-box'
  | 'diamond'
  | 'hexagon'
  | 'octagon'
  | 'oval'
  | 'pentagon'
  | 'rhombus-2'
  | 'rhombus'
  | 'star'
  | 'trapezoid'
  | 'x-box';

/** The current tool and the drawing styles, which the toolbar, canvas and whiteboard share. */
export interface ToolbarState {
  /** Only carried along; the setting is `toolbarProtectedAtom`. */
  protected: boolean;
  tool: ToolbarTool | null;
  drawColor: DrawColor;
  drawSize: DrawSize;
  dashStyle: DashStyle;
  font: DrawFont;
  arrowheadStartStyle: Arrowhead;
  arrowheadEndStyle: Arrowhead;
  geo: GeoShape;
}

export const toolbarAtom = sharedRecordAtom<ToolbarState>('toolbar', {
  protected: false,
  tool: null,
  drawColor: 'red',
  drawSize: 'm',
  dashStyle: 'draw',
  font: 'draw',
  arrowheadStartStyle: 'none',
  arrowheadEndStyle: 'arrow',
  geo: 'rectangle',
});
export const toolbarDirectionAtom = sharedAtom<ToolbarDirection>(
  'toolbar.direction',
  ToolbarDirection.Horizontal,
);
export const toolbarLayoutAtom = sharedAtom<ToolbarLayout>(
  'toolbar.layout',
  ToolbarLayout.DoubleLine,
);
export const toolbarAutoExpandAtom = sharedAtom('toolbar.autoExpand', true);
/** The page shown in each paged panel, by the panel's number of tools; a missing entry is page 0. */
export const toolbarPaginationAtom = sharedAtom<Record<number, number>>('toolbar.pagination', {});
export const toolbarVisibleAtom = sharedAtom('toolbar.visible', true);
/** Hidden from screen captures. */
export const toolbarProtectedAtom = sharedAtom('toolbar.protected', false);

// Each page fills these two from "toolbar.json".
export const toolbarLogo = atom<string | null>(null);
export const toolbarLogoEnabled = atom(false);
