import { host } from './host';

export interface SkinData {
  encrypted: boolean;
  normal: string;
  left: string;
  right: string;
  size: number;
  offset_x: number;
  offset_y: number;
}

export interface Hotkey {
  name: string;
  value: string | null;
  conflict: boolean;
}

export interface ContextMenuItem {
  id: string;
  label: string;
}

interface Commands {
  set_skin(args: { data?: SkinData }): null;
  set_skin_size(args: { size: number }): null;
  set_skin_opacity(args: { opacity: number }): null;
  set_skin_position(args: { position: string }): null;
  set_skin_always_visible(args: { visible: boolean }): null;
  set_skin_three_tap(args: { enabled: boolean }): null;
  set_system_cursor_visible(args: { visible: boolean }): null;
  set_cursor_click_effect(args: { enabled: boolean }): null;
  open_settings_window(args: { path?: string }): null;
  open_update_window(): null;
  close_windows(): null;
  open_magnifier_window(): null;
  close_magnifier_window(): null;
  open_spotlight_window(): null;
  open_countdown_window(): null;
  open_whiteboard_window(): null;
  close_whiteboard_window(): null;
  set_whiteboard_fullscreen(args: { fullscreen: boolean }): null;
  set_whiteboard_aspect_lock(args: { locked: boolean }): null;
  whiteboard_snap_to_aspect_16_9(): null;
  set_canvas_visible(args: { visible: boolean }): null;
  set_canvas_ignore_cursor_events(args: { ignore: boolean }): null;
  set_toolbar_visible(args: { visible: boolean }): null;
  set_toolbar_expanded(args: { expanded: boolean }): null;
  set_toolbar_direction(args: { direction: string }): null;
  set_toolbar_protected(args: { enabled: boolean }): null;
  refresh_toolbar_logo(): null;
  set_spotlight_size(args: { size: number }): null;
  set_spotlight_opacity(args: { opacity: number }): null;
  set_spotlight_middle_button_invoke(args: { enabled: boolean }): null;
  set_spotlight_wheel_shortcuts(args: { enabled: boolean }): null;
  set_magnifier_wheel_shortcuts(args: { enabled: boolean }): null;
  update_tray_menu(): null;
  open_context_menu(args: { payload: { items: ContextMenuItem[] } }): null;
  hotkey_get(args: { name: string }): Hotkey;
  hotkey_list(): Hotkey[];
  hotkey_register(args: { name: string; value: string }): null;
  hotkey_unregister(args: { name: string }): null;
  hotkey_reset(args?: { hotkeys?: Hotkey[] }): Hotkey[];
}

/**
 * Runs one of the program's own commands. Calls are not ordered among themselves: wait for one
 * answer before sending a call that depends on it.
 */
export function call<Name extends keyof Commands>(
  name: Name,
  ...[args]: Parameters<Commands[Name]>
) {
  return host().core.call(name, args) as Promise<ReturnType<Commands[Name]>>;
}
