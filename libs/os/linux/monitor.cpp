#include <os/monitor.h>

#include "display.h"

#include <algorithm>

namespace os {
namespace {

double distance(PhysicalPoint point, PhysicalRect area) {
    return std::hypot(std::max({area.x - point.x, point.x - (area.right() - 1), 0}),
                      std::max({area.y - point.y, point.y - (area.bottom() - 1), 0}));
}

} // namespace

std::vector<Monitor> monitors() {
    auto* display = gdk_display_get_default();
    int scale = gtk::desktop_scale();
    std::vector<Monitor> found;
    for (int index = 0; index < gdk_display_get_n_monitors(display); ++index) {
        auto* monitor = gdk_display_get_monitor(display, index);
        GdkRectangle area;
        gdk_monitor_get_geometry(monitor, &area);
        found.insert(gdk_monitor_is_primary(monitor) ? found.begin() : found.end(),
                     {{area.x * scale, area.y * scale, area.width * scale, area.height * scale},
                      static_cast<double>(scale)});
    }
    if (found.empty()) {
        auto* screen = DefaultScreenOfDisplay(gtk::x_display());
        found.push_back(
            {{0, 0, WidthOfScreen(screen), HeightOfScreen(screen)}, static_cast<double>(scale)});
    }
    return found;
}

Monitor monitor_at_point(PhysicalPoint point) {
    return std::ranges::min(monitors(), {},
                            [&](const Monitor& each) { return distance(point, each.bounds); });
}

base::Result<PhysicalPoint> cursor_screen_position() {
    auto pointer = gtk::pointer_state();
    if (!pointer.is_on_this_screen)
        return base::error("the pointer is on another screen");
    return pointer.position;
}

bool is_compositing() {
    return gdk_screen_is_composited(gdk_screen_get_default());
}

} // namespace os
