#include "window/canvas.h"

#include "hotkey/hotkey.h"
#include "window/title.h"

#include <base/log.h>
#include <os/input.h>

namespace canvas {
namespace {

constexpr base::Logger logger{"pellow_desktop_lib::window::canvas"};

/// On a locked screen there is no pointer to ask for, and the start must go on all the same.
os::PhysicalRect monitor_under_pointer() {
    return os::monitor_at_point(os::cursor_screen_position().value_or(os::PhysicalPoint{})).bounds;
}

void log_visibility(bool visible) {
    logger.info("set_canvas_visible: {}", visible);
}

/// The Esc that hides the canvas goes to the page, and its repeats would go to the window that
/// gets the keyboard next, such as a slide show.
void keep_held_escape_from_others() {
    if (auto held = os::hold_back_held_escape(); !held)
        logger.error("a held Esc may reach the window beneath: {}", held.error().message);
}

} // namespace

void create_canvas_window(host::App& app) {
    os::ui_dispatch([&] {
        os::WindowOptions options{
            .label = label,
            .title = window_title,
            .bounds = monitor_under_pointer(),
            .transparent = true,
            .closable = false,
            .in_taskbar = false,
        };
        auto* canvas = base::must(app.window_create(options, "/canvas"));
        // A forced update closes the canvas also in the middle of a drawing.
        canvas->events.on_close_requested = [&app, canvas] {
            if (canvas->native().is_visible())
                hotkey::set_drawing_hotkeys_enabled(app, false);
        };
        log_visibility(false);
    });
}

void show_canvas(host::App& app, bool show) {
    app.with_window(label, [&](host::Window& canvas) {
        auto& window = canvas.native();
        if (window.is_visible() == show)
            return;
        // Hidden first, so that the drawing is not seen jumping to another monitor.
        if (!show) {
            keep_held_escape_from_others();
            window.hide();
        }
        window.set_bounds(monitor_under_pointer());
        window.set_always_on_top(show);
        if (show)
            window.show(os::Focus::Take);
        log_visibility(show);
    });
}

bool is_canvas_visible(host::App& app) {
    return app.is_window_visible(label);
}

void set_click_through(host::App& app, bool click_through) {
    app.with_window(
        label, [&](host::Window& canvas) { canvas.native().set_click_through(click_through); });
}

} // namespace canvas
