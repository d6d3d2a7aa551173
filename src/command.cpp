#include "command.h"

#include "config.h"
#include "context_menu.h"
#include "hotkey/command.h"
#include "hotkey/hotkey.h"
#include "spotlight_middle_click.h"
#include "tray.h"
#include "window/canvas.h"
#include "window/countdown.h"
#include "window/cursor.h"
#include "window/magnifier.h"
#include "window/screenzoom.h"
#include "window/settings.h"
#include "window/spotlight.h"
#include "window/toolbar.h"
#include "window/update.h"
#include "window/whiteboard.h"

#include <algorithm>

namespace {

using namespace cursor_link;
using host::App;
using host::command;

/// The body of a skin command: its one argument goes to the overlay program as it came, unless
/// the overlay could not read it.
template <typename Message, typename Value>
base::Result<> send_to_overlay(cursor::CursorState& state, Value value) {
    if (!TRY(state.send(Message{std::move(value)})))
        base::fail("the pipe server has ended");
    return {};
}

// A body that looks at windows and then changes them does both in one visit to the UI thread, so
// that two commands cannot cross.

void close_windows(App& app) {
    os::ui_dispatch([&] {
        for (auto* window : app.window_list_all()) {
            if (window->label() != update::label)
                window->close();
        }
    });
}

void close_magnifier_window(App& app) {
    magnifier::close_magnifier(app);
    app.with_window(canvas::label,
                    [](host::Window& canvas) { canvas.page_eval("window.clearCanvas()"); });
}

void open_whiteboard_window(App& app) {
    os::ui_dispatch([&] {
        if (canvas::is_canvas_visible(app))
            return;
        // Opened first: a board that fails to open must not keep Ctrl+Z from every program.
        whiteboard::open_whiteboard_window(app);
        hotkey::set_drawing_hotkeys_enabled(app, true);
        toolbar::keep_toolbar_on_top(app);
    });
}

void set_whiteboard_aspect_lock(whiteboard::WhiteboardAspectState& state, bool locked) {
    state.locked = locked;
}

void set_canvas_visible(App& app, bool visible) {
    os::ui_dispatch([&] {
        if (visible && app.window_find(whiteboard::label))
            return;
        hotkey::set_drawing_hotkeys_enabled(app, visible);
        canvas::show_canvas(app, visible);
        if (visible) {
            canvas::set_click_through(app, false);
            toolbar::keep_toolbar_on_top(app);
        } else {
            screenzoom::close_screenzoom(app);
            toolbar::switch_tool(app, "none");
        }
    });
}

void set_canvas_ignore_cursor_events(App& app, bool ignore) {
    os::ui_dispatch([&] {
        if (!canvas::is_canvas_visible(app))
            return;
        canvas::set_click_through(app, ignore);
        hotkey::set_drawing_hotkeys_enabled(app, !ignore);
    });
}

void set_toolbar_visible(App& app, bool visible) {
    toolbar::set_toolbar_visible(app, visible);
}

void set_spotlight_size(spotlight::State& state, float size) {
    state.size = size;
}

void set_spotlight_opacity(spotlight::State& state, float opacity) {
    state.opacity = opacity;
}

void set_spotlight_middle_button_invoke(App& app, bool enabled) {
    auto record = config::get_spotlight_config(app);
    record.middle_button_invoke = enabled;
    config::set_spotlight_config(app, record);
    spotlight_middle_click::ENABLED = enabled;
}

void set_spotlight_wheel_shortcuts(App& app, bool enabled) {
    auto record = config::get_spotlight_config(app);
    record.wheel_shortcuts = enabled;
    config::set_spotlight_config(app, record);
}

void set_magnifier_wheel_shortcuts(App& app, bool enabled) {
    auto record = config::get_magnifier_config(app);
    record.wheel_shortcuts = enabled;
    config::set_magnifier_config(app, record);
}

const host::Command commands[] = {
    command("set_skin", send_to_overlay<ChangeSkin, std::optional<SkinData>>, "data"),
    command("set_skin_size", send_to_overlay<ChangeSize, double>, "size"),
    command("set_skin_opacity", send_to_overlay<ChangeOpacity, double>, "opacity"),
    command("set_skin_position", send_to_overlay<ChangePosition, std::string>, "position"),
    command("set_skin_always_visible", send_to_overlay<ChangeAlwaysVisible, bool>, "visible"),
    command("set_skin_three_tap", send_to_overlay<ChangeThreeTap, bool>, "enabled"),
    command("set_system_cursor_visible", send_to_overlay<ChangeSystemCursorVisible, bool>,
            "visible"),
    command("set_cursor_click_effect", send_to_overlay<ChangeClickEffect, bool>, "enabled"),

    command("open_settings_window", settings::show_settings_window, "path"),
    command("open_update_window", update::open_update_window),
    command("close_windows", close_windows),
    command("open_magnifier_window", magnifier::toggle_magnifier),
    command("close_magnifier_window", close_magnifier_window),
    command("open_spotlight_window", spotlight::toggle_spotlight),
    command("open_countdown_window", countdown::open_countdown_window),
    command("open_whiteboard_window", open_whiteboard_window),
    command("close_whiteboard_window", whiteboard::close_whiteboard_window),
    command("set_whiteboard_fullscreen", whiteboard::set_whiteboard_fullscreen, "fullscreen"),
    command("set_whiteboard_aspect_lock", set_whiteboard_aspect_lock, "locked"),
    command("whiteboard_snap_to_aspect_16_9", whiteboard::snap_to_aspect_16_9),
    command("set_canvas_visible", set_canvas_visible, "visible"),
    command("set_canvas_ignore_cursor_events", set_canvas_ignore_cursor_events, "ignore"),

    command("set_toolbar_visible", set_toolbar_visible, "visible"),
    command("set_toolbar_expanded", toolbar::set_toolbar_expanded, "expanded"),
    command("set_toolbar_direction", toolbar::set_toolbar_direction, "direction"),
    command("set_toolbar_protected", toolbar::set_toolbar_protected, "enabled"),
    command("refresh_toolbar_logo", toolbar::refresh_toolbar_logo),
    command("update_tray_menu", tray::update_tray_menu),
    command("open_context_menu", open_context_menu, "payload"),

    command("set_spotlight_size", set_spotlight_size, "size"),
    command("set_spotlight_opacity", set_spotlight_opacity, "opacity"),
    command("set_spotlight_middle_button_invoke", set_spotlight_middle_button_invoke, "enabled"),
    command("set_spotlight_wheel_shortcuts", set_spotlight_wheel_shortcuts, "enabled"),
    command("set_magnifier_wheel_shortcuts", set_magnifier_wheel_shortcuts, "enabled"),

    command("hotkey_get", hotkey::command::hotkey_get, "name"),
    command("hotkey_list", hotkey::command::hotkey_list),
    command("hotkey_register", hotkey::command::hotkey_register, "name", "value"),
    command("hotkey_unregister", hotkey::command::hotkey_unregister, "name"),
    command("hotkey_reset", hotkey::command::hotkey_reset, "hotkeys"),
};

} // namespace

bool dispatch_command(host::Call& call) {
    auto found = std::ranges::find(commands, call.command, &host::Command::name);
    if (found == std::end(commands))
        return false;
    App& app = call.app;
    app.async_spawn([found, call = std::move(call)]() mutable { found->answer(call); });
    return true;
}
