#include "window/settings.h"

#include "window/canvas.h"
#include "window/title.h"

#include <base/log.h>

#include <algorithm>

namespace settings {
namespace {

constexpr base::Logger logger{"pellow_desktop_lib::window::settings"};
constexpr const char* label = "settings";

} // namespace

os::LogicalSize window_size(const os::Monitor& monitor) {
    constexpr double share = 0.94;
    auto screen = os::to_logical(monitor.bounds.size(), std::max(monitor.scale, 1.0));
    return {std::min(screen.width * share, 960.0), std::min(screen.height * share, 640.0)};
}

void open_settings_window(host::App& app, const std::optional<std::string>& path) {
    os::ui_dispatch([&] {
        if (!app.window_find(canvas::label) || app.window_find(label))
            return;
        auto monitor = os::monitors().front();
        os::WindowOptions options{
            .label = label,
            .title = window_title,
            .bounds = host::centred(window_size(monitor), monitor),
            .transparent = true,
        };
        auto* window =
            base::must(app.window_create(options, path ? "/settings/" + *path : "/settings"));
        if (auto zoomed = window->page_set_zoom(1.0); !zoomed)
            logger.warn("failed to set settings zoom to 1.0: {}", zoomed.error().message);
        window->native().show(os::Focus::Take);
    });
}

void show_settings_window(host::App& app, const std::optional<std::string>& path) {
    os::ui_dispatch([&] {
        if (auto* window = app.window_find(label))
            window->bring_forward();
        else
            open_settings_window(app, path);
    });
}

} // namespace settings
