#include "stay_on_top.h"

#include <utility>

namespace os::gtk {
namespace {

/// The root window's substructure is watched while any window stays on top.
unsigned watching_windows = 0;
bool selected_here = false;

void watch_root(bool watch) {
    XWindowAttributes root{};
    XGetWindowAttributes(x_display(), x_root(), &root);
    // Another part of the program may have selected the events too; they stay as it left them.
    if (watch && !(root.your_event_mask & SubstructureNotifyMask)) {
        selected_here = true;
        XSelectInput(x_display(), x_root(), root.your_event_mask | SubstructureNotifyMask);
    } else if (!watch && std::exchange(selected_here, false)) {
        XSelectInput(x_display(), x_root(), root.your_event_mask & ~SubstructureNotifyMask);
    }
}

} // namespace

StayOnTop::StayOnTop(GtkWindow* window) : window_(x_id(window)) {
    if (watching_windows++ == 0)
        watch_root(true);
    gdk_window_add_filter(gdk_get_default_root_window(), filter, this);
}

StayOnTop::~StayOnTop() {
    gdk_window_remove_filter(gdk_get_default_root_window(), filter, this);
    if (--watching_windows == 0)
        watch_root(false);
}

GdkFilterReturn StayOnTop::filter(GdkXEvent* event, GdkEvent*, void* keeper) {
    base::guarded([&] { static_cast<StayOnTop*>(keeper)->on_event(*static_cast<XEvent*>(event)); });
    return GDK_FILTER_CONTINUE;
}

void StayOnTop::on_event(const XEvent& event) {
    // Other windows that the manager leaves alone, such as menus, tooltips and the overlay's, may
    // be above this one. Were they raised again too, two of them would take turns for ever.
    switch (event.type) {
        case ConfigureNotify: {
            const auto& configured = event.xconfigure;
            if (configured.event != x_root() || configured.window == window_ ||
                configured.override_redirect)
                return;
            auto [known, is_new] = stacked_on_.try_emplace(configured.window, configured.above);
            if (is_new || std::exchange(known->second, configured.above) != configured.above)
                raise();
            return;
        }
        case MapNotify:
            if (event.xmap.event == x_root() && event.xmap.window != window_ &&
                !event.xmap.override_redirect)
                raise();
            return;
        case DestroyNotify:
            stacked_on_.erase(event.xdestroywindow.window);
            return;
        default:
            return;
    }
}

void StayOnTop::raise() {
    XRaiseWindow(x_display(), window_);
    XFlush(x_display());
}

} // namespace os::gtk
