#pragma once

#include <algorithm>
#include <string_view>

// The hotkeys by when they are bound, each group in its binding order.
namespace hotkey {

/// Bound for the whole run.
inline constexpr const char* start_up_group[] = {
    "hotkey_screenshot",     "hotkey_skin_visible_toggle", "hotkey_tool_darw",
    "hotkey_tool_rectangle", "hotkey_tool_arrow",          "hotkey_tool_text",
    "hotkey_tool_note",      "hotkey_tool_line",           "hotkey_tool_ellipse",
    "hotkey_tool_cloud",     "hotkey_tool_highlight",      "hotkey_tool_laser",
    "hotkey_tool_image",     "hotkey_tool_select",         "hotkey_tool_eraser",
    "hotkey_tool_magnifier", "hotkey_tool_spotlight",      "hotkey_tool_whiteboard",
    "hotkey_tool_countdown", "hotkey_toolbar_toggle",
};

/// Bound only while a drawing surface takes input.
inline constexpr const char* drawing_group[] = {
    "hotkey_tool_undo",
    "hotkey_tool_clear",
    "hotkey_tool_mouse",
    "hotkey_screenshot_save",
};

/// Line styles and colours. A single key is left to the drawing pages; anything longer is bound.
inline constexpr const char* style_group[] = {
    "hotkey_line_draw",   "hotkey_line_dashed",  "hotkey_color_red",   "hotkey_color_yellow",
    "hotkey_color_blue",  "hotkey_color_green",  "hotkey_color_black", "hotkey_color_grey",
    "hotkey_color_white", "hotkey_color_violet",
};

/// Stored, and never bound.
inline constexpr const char* stored_group[] = {"hotkey_screenshot_copy"};

bool is_in(const auto& group, std::string_view name) {
    return std::ranges::find(group, name) != std::end(group);
}

} // namespace hotkey
