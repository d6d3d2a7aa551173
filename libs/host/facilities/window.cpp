#include "window.h"

#include "page_scripts.h"

namespace host {
namespace {

constexpr std::pair<std::string_view, os::Edge> directions[] = {
    {"North", os::Edge::Top},    {"NorthEast", os::Edge::TopRight},
    {"East", os::Edge::Right},   {"SouthEast", os::Edge::BottomRight},
    {"South", os::Edge::Bottom}, {"SouthWest", os::Edge::BottomLeft},
    {"West", os::Edge::Left},    {"NorthWest", os::Edge::TopLeft},
};

base::Result<> start_resize_dragging(Window& window, const std::string& direction) {
    for (auto [name, edge] : directions) {
        if (name == direction) {
            window.native().start_resize_dragging(edge);
            return {};
        }
    }
    return base::error("unknown direction `{}`", direction);
}

void set_always_on_top(Window& window, bool on_top) {
    window.native().set_always_on_top(on_top);
}

void set_fullscreen(Window& window, bool fullscreen) {
    window.native().set_fullscreen(fullscreen);
}

} // namespace

Facility window_facility() {
    return {
        .name = "window",
        .operations =
            {
                command("close", [](Window& window) { window.close(); }),
                command("minimize", [](Window& window) { window.native().minimize(); }),
                command("set_always_on_top", set_always_on_top, "value"),
                command("set_fullscreen", set_fullscreen, "value"),
                command("is_fullscreen",
                        [](Window& window) { return window.native().is_fullscreen(); }),
                command("is_visible", [](Window& window) { return window.native().is_visible(); }),
                command("start_dragging", [](Window& window) { window.native().start_dragging(); }),
                command("start_resize_dragging", start_resize_dragging, "value"),
            },
        .thread = Facility::Thread::Ui,
        .page_script = page_scripts::window,
    };
}

} // namespace host
