import {
  ArrowShapeArrowheadEndStyle,
  ArrowShapeArrowheadStartStyle,
  DefaultColorStyle,
  DefaultColorThemePalette,
  DefaultDashStyle,
  DefaultFontStyle,
  DefaultSizeStyle,
  GeoShapeGeoStyle,
  type Editor,
  type TLEventInfo,
} from '@tldraw/tldraw';
import type { ToolbarState, ToolbarTool } from '~/state/toolbar';
import { effectiveStyle, type DrawingStyle } from './style-choices';

interface EditorTool {
  /** Stays current after each shape. */
  locked?: boolean;
  /** Gives way to the selection while its shape is edited, and comes back on an empty click. */
  comesBack?: boolean;
  opacity?: number;
}

const editorTools: Partial<Record<ToolbarTool, EditorTool>> = {
  select: {},
  draw: { locked: true },
  geo: { locked: true },
  arrow: { locked: true },
  line: { locked: true },
  text: { comesBack: true },
  note: { comesBack: true },
  highlight: { opacity: 0.5 },
  eraser: {},
  laser: {},
  frame: {},
};

/** Whether the toolbar has a tool of that id, which the editor follows. */
export const isEditorTool = (id: string): id is ToolbarTool => Object.hasOwn(editorTools, id);

// The SDK has no white, so a colour that the toolbar does not offer is repainted.
const whiteSlot = 'light-violet';
for (const palette of Object.values(DefaultColorThemePalette)) {
  const white = '#ffffff';
  palette[whiteSlot] = {
    solid: white,
    semi: white,
    pattern: white,
    highlight: { srgb: white, p3: white },
  };
}

const arrowhead = (id: string) => id.replace(/^triangle-/, '');

const editorStyles = (style: DrawingStyle) => ({
  [DefaultFontStyle.id]: style.font,
  [DefaultColorStyle.id]: style.drawColor === 'white' ? whiteSlot : style.drawColor,
  [DefaultSizeStyle.id]: style.drawSize,
  [DefaultDashStyle.id]: style.dashStyle,
  [GeoShapeGeoStyle.id]: style.geo,
  [ArrowShapeArrowheadStartStyle.id]: arrowhead(style.arrowheadStartStyle),
  [ArrowShapeArrowheadEndStyle.id]: arrowhead(style.arrowheadEndStyle),
});

/** Gives the editor the toolbar's tool and style. Call the result before the next change. */
export function followToolbar(editor: Editor, state: ToolbarState) {
  const { tool } = state;
  const traits = tool && editorTools[tool];
  if (!traits) return;

  editor.batch(() => {
    editor.updateInstanceState({
      isToolLocked: traits.locked ?? false,
      opacityForNextShape: traits.opacity ?? 1,
      stylesForNextShape: {
        ...editor.getInstanceState().stylesForNextShape,
        ...editorStyles(effectiveStyle(state)),
      },
    });
    // Entering the current tool again would break off the stroke that is being drawn.
    if (editor.getCurrentToolId() !== tool) editor.setCurrentTool(tool);
  });
  if (!traits.comesBack) return;

  const comeBack = ({ name }: TLEventInfo) => {
    if (name === 'pointer_up' && editor.getSelectedShapeIds().length === 0) {
      editor.setCurrentTool(tool);
    }
  };
  editor.on('event', comeBack);
  return () => void editor.off('event', comeBack);
}
