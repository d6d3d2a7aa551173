import { iconTable } from './icon-table';

/** The wordmark, 408 by 108. */
export { default as logo } from '@artwork/logo.webp?inline';
/** The floating button's own image, 112 by 103. */
export { default as icon_tool_action } from '@artwork/icon_tool_action.webp?inline';

export type ToolIconName =
  | 'mouse'
  | 'select'
  | 'draw'
  | 'rectangle'
  | 'arrow'
  | 'text'
  | 'image'
  | 'note'
  | 'line'
  | 'laser'
  | 'highlight'
  | 'magnifier'
  | 'spotlight'
  | 'whiteboard'
  | 'countdown'
  | 'eraser'
  | 'undo'
  | 'clear'
  | 'close';

/** The tool buttons' images, 48 by 48, as data URIs. */
export const toolIcons = iconTable<ToolIconName, 'normal' | 'selected'>(
  import.meta.glob<string>('@artwork/tools/*.webp', {
    eager: true,
    query: '?inline',
    import: 'default',
  }),
);

export const {
  mouse: { normal: icon_tool_mouse, selected: icon_tool_mouse_selected },
  select: { normal: icon_tool_select, selected: icon_tool_select_selected },
  draw: { normal: icon_tool_draw, selected: icon_tool_draw_selected },
  rectangle: { normal: icon_tool_rectangle, selected: icon_tool_rectangle_selected },
  arrow: { normal: icon_tool_arrow, selected: icon_tool_arrow_selected },
  text: { normal: icon_tool_text, selected: icon_tool_text_selected },
  image: { normal: icon_tool_image, selected: icon_tool_image_selected },
  note: { normal: icon_tool_note, selected: icon_tool_note_selected },
  line: { normal: icon_tool_line, selected: icon_tool_line_selected },
  laser: { normal: icon_tool_laser, selected: icon_tool_laser_selected },
  highlight: { normal: icon_tool_highlight, selected: icon_tool_highlight_selected },
  magnifier: { normal: icon_tool_magnifier, selected: icon_tool_magnifier_selected },
  spotlight: { normal: icon_tool_spotlight, selected: icon_tool_spotlight_selected },
  whiteboard: { normal: icon_tool_whiteboard, selected: icon_tool_whiteboard_selected },
  countdown: { normal: icon_tool_countdown, selected: icon_tool_countdown_selected },
  eraser: { normal: icon_tool_eraser, selected: icon_tool_eraser_selected },
  undo: { normal: icon_tool_undo, selected: icon_tool_undo_selected },
  clear: { normal: icon_tool_clear, selected: icon_tool_clear_selected },
  close: { normal: icon_tool_close, selected: icon_tool_close_selected },
} = toolIcons;
