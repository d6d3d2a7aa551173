import type { TextKey } from '~/i18n';

export interface HotkeyGroup {
  id: string;
  title: TextKey;
  singleKey?: boolean;
  rows: { title: TextKey; name: string; fixedValue?: string }[];
}

export const hotkeyGroups: [HotkeyGroup, ...HotkeyGroup[]] = [
  {
    id: 'toolbar',
    title: 'settings.hotkey.groups.toolbar',
    rows: [
      { title: 'settings.hotkey.hotkeys.pencil', name: 'hotkey_tool_darw' },
      { title: 'settings.hotkey.hotkeys.rectangle', name: 'hotkey_tool_rectangle' },
      { title: 'settings.hotkey.hotkeys.arrow', name: 'hotkey_tool_arrow' },
      { title: 'settings.hotkey.hotkeys.text', name: 'hotkey_tool_text' },
      { title: 'settings.hotkey.hotkeys.note', name: 'hotkey_tool_note' },
      { title: 'settings.hotkey.hotkeys.circle', name: 'hotkey_tool_ellipse' },
      { title: 'settings.hotkey.hotkeys.line', name: 'hotkey_tool_line' },
      { title: 'settings.hotkey.hotkeys.cloud', name: 'hotkey_tool_cloud' },
      { title: 'settings.hotkey.hotkeys.highlight', name: 'hotkey_tool_highlight' },
      { title: 'settings.hotkey.hotkeys.laser', name: 'hotkey_tool_laser' },
      { title: 'settings.hotkey.hotkeys.image', name: 'hotkey_tool_image' },
    ],
  },
  {
    id: 'toolbar-action',
    title: 'settings.hotkey.groups.toolbarAction',
    rows: [
      { title: 'settings.hotkey.hotkeys.mouse', name: 'hotkey_tool_mouse' },
      { title: 'settings.hotkey.hotkeys.eraser', name: 'hotkey_tool_eraser' },
      { title: 'settings.hotkey.hotkeys.selectTrack', name: 'hotkey_tool_select' },
      { title: 'settings.hotkey.hotkeys.undo', name: 'hotkey_tool_undo' },
      { title: 'settings.hotkey.hotkeys.clear', name: 'hotkey_tool_clear' },
      { title: 'settings.hotkey.hotkeys.toggleToolbar', name: 'hotkey_toolbar_toggle' },
      { title: 'settings.hotkey.hotkeys.exit', name: 'hotkey_exit', fixedValue: 'ESC' },
    ],
  },
  {
    id: 'toolbar-color',
    title: 'settings.hotkey.groups.toolbarColor',
    singleKey: true,
    rows: [
      { title: 'settings.hotkey.hotkeys.solid', name: 'hotkey_line_draw' },
      { title: 'settings.hotkey.hotkeys.dashed', name: 'hotkey_line_dashed' },
      { title: 'settings.hotkey.hotkeys.red', name: 'hotkey_color_red' },
      { title: 'settings.hotkey.hotkeys.yellow', name: 'hotkey_color_yellow' },
      { title: 'settings.hotkey.hotkeys.blue', name: 'hotkey_color_blue' },
      { title: 'settings.hotkey.hotkeys.green', name: 'hotkey_color_green' },
      { title: 'settings.hotkey.hotkeys.black', name: 'hotkey_color_black' },
      { title: 'settings.hotkey.hotkeys.grey', name: 'hotkey_color_grey' },
      { title: 'settings.hotkey.hotkeys.white', name: 'hotkey_color_white' },
      { title: 'settings.hotkey.hotkeys.violet', name: 'hotkey_color_violet' },
    ],
  },
  {
    id: 'tools',
    title: 'settings.hotkey.groups.tools',
    rows: [
      { title: 'settings.features.screenshot', name: 'hotkey_screenshot' },
      { title: 'settings.features.magnifier', name: 'hotkey_tool_magnifier' },
      { title: 'settings.features.spotlight', name: 'hotkey_tool_spotlight' },
      { title: 'settings.features.whiteboard', name: 'hotkey_tool_whiteboard' },
      { title: 'settings.features.countdown', name: 'hotkey_tool_countdown' },
    ],
  },
  {
    id: 'cursor',
    title: 'settings.hotkey.groups.cursor',
    rows: [
      { title: 'settings.hotkey.hotkeys.toggleVisibility', name: 'hotkey_skin_visible_toggle' },
    ],
  },
  {
    id: 'screenshot',
    title: 'settings.hotkey.groups.screenshot',
    rows: [{ title: 'settings.hotkey.hotkeys.saveLocal', name: 'hotkey_screenshot_save' }],
  },
];
