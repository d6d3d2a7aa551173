#include "window/whiteboard.h"

#include "hotkey/hotkey.h"
#include "window/aspect.h"
#include "window/saved_geometry.h"
#include "window/title.h"

#include <os/input.h>

namespace whiteboard {
namespace {

constexpr base::Logger logger{"pellow_desktop_lib::window::whiteboard"};
constexpr const char* geometry_key = "whiteboard_window";

host::Store& store(host::App& app) {
    return app.store_open("whiteboard.json");
}

bool is_locked(host::App& app) {
    return app.state<WhiteboardAspectState>().locked;
}

void snap(os::Window& window, double tolerance) {
    if (window.is_fullscreen())
        return;
    auto bounds = window.bounds();
    if (auto size = aspect::snapped(os::to_logical(bounds.size(), window.scale()), tolerance))
        window.set_bounds(os::PhysicalRect::at(bounds.origin(), size->to_physical(window.scale())));
}

void snap_if_locked(host::App& app, os::Window& window) {
    if (is_locked(app))
        snap(window, 0.008);
}

host::Window::Events events_of(host::App& app, os::Window& window) {
    return {
        .on_close_requested =
            [&] {
                hotkey::set_drawing_hotkeys_enabled(app, false);
                if (!window.is_fullscreen())
                    SavedGeometry::save(app, geometry_key, window);
            },
        .on_resized = [&] { snap_if_locked(app, window); },
        .on_sizing =
            [&](os::Edge edge, os::PhysicalRect proposed) {
                bool keeps_aspect = is_locked(app) && !window.is_fullscreen();
                return keeps_aspect ? aspect::while_sizing(edge, proposed) : proposed;
            },
    };
}

} // namespace

void open_whiteboard_window(host::App& app) {
    bool fullscreen = store(app).read_or("fullscreen", false);
    os::ui_dispatch([&] {
        if (app.window_find(label))
            return;
        os::WindowOptions options{
            .label = label,
            .title = window_title,
            .bounds = fullscreen ? SavedGeometry::default_bounds()
                                 : SavedGeometry::restore(app, geometry_key, logger, geometry_key),
            .minimum_size = SavedGeometry::minimum_size,
            .resizable = true,
            .always_on_top = true,
            .shadow = true,
        };
        auto* board = base::must(app.window_create(options, "/whiteboard"));
        auto& window = board->native();
        board->events = events_of(app, window);
        if (fullscreen)
            window.set_fullscreen(true);
        window.show(os::Focus::Take);
    });
}

void close_whiteboard_window(host::App& app) {
    hotkey::set_drawing_hotkeys_enabled(app, false);
    app.with_window(label, [](host::Window& board) {
        // Esc closes a board in full screen from its page, and the window beneath would get the
        // repeats.
        if (auto held = os::hold_back_held_escape(); !held)
            logger.error("a held Esc may reach the window beneath: {}", held.error().message);
        board.close();
    });
}

void set_whiteboard_fullscreen(host::App& app, bool fullscreen) {
    if (app.with_window(label,
                        [&](host::Window& board) { board.native().set_fullscreen(fullscreen); })) {
        store(app).write("fullscreen", fullscreen, host::Save::Explicitly);
        store(app).save_changes();
    }
}

void snap_to_aspect_16_9(host::App& app) {
    app.with_window(label, [](host::Window& board) { snap(board.native(), 0.01); });
}

} // namespace whiteboard
