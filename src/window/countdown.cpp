#include "window/countdown.h"

#include "window/saved_geometry.h"
#include "window/title.h"

namespace countdown {
namespace {

constexpr base::Logger logger{"pellow_desktop_lib::window::countdown"};
constexpr const char* label = "countdown";
constexpr const char* geometry_key = "countdown_window_2";

} // namespace

void open_countdown_window(host::App& app) {
    os::ui_dispatch([&] {
        if (auto* open = app.window_find(label))
            return open->close();
        os::WindowOptions options{
            .label = label,
            .title = window_title,
            .bounds = SavedGeometry::restore(app, geometry_key, logger, "countdown_window"),
            .minimum_size = SavedGeometry::minimum_size,
            .transparent = true,
            .resizable = true,
            .always_on_top = true,
            .floats = true,
        };
        auto* window = base::must(app.window_create(options, "/countdown"));
        window->events.on_close_requested = [&app, window] {
            SavedGeometry::save(app, geometry_key, window->native());
        };
        window->native().show(os::Focus::Take);
    });
}

} // namespace countdown
