#include "placement.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <array>

namespace os::gtk {
namespace {

/// After this long the window manager is taken to have overruled a request.
constexpr guint patience_in_milliseconds = 1000;

/// X11 has no empty window, and keeps coordinates in 16 bits.
PhysicalRect representable(PhysicalRect bounds) {
    auto limited = [](int value, int low) { return std::clamp<int>(value, low, G_MAXINT16); };
    return {limited(bounds.x, G_MININT16), limited(bounds.y, G_MININT16), limited(bounds.width, 1),
            limited(bounds.height, 1)};
}

PhysicalRect bounds_on_server(XID window) {
    PhysicalRect bounds;
    XID other;
    unsigned width, height, border, depth;
    XGetGeometry(x_display(), window, &other, &bounds.x, &bounds.y, &width, &height, &border,
                 &depth);
    XTranslateCoordinates(x_display(), window, x_root(), 0, 0, &bounds.x, &bounds.y, &other);
    return PhysicalRect::at(bounds.origin(), {static_cast<int>(width), static_cast<int>(height)});
}

/// How far the window manager's frame reaches beyond the window: left, right, top and bottom.
std::array<long, 4> frame_extents(XID window) {
    std::array<long, 4> extents{};
    auto values = property_values(window, gdk_x11_get_xatom_by_name("_NET_FRAME_EXTENTS"),
                                  XA_CARDINAL, extents.size());
    if (values.size() == extents.size())
        std::copy(values.begin(), values.end(), extents.begin());
    return extents;
}

bool is_managed(GtkWindow* window) {
    return gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL &&
           gtk_widget_get_visible(GTK_WIDGET(window));
}

} // namespace

Placement::Placement(GtkWindow* window, PhysicalRect bounds, LogicalSize minimum_size,
                     std::function<void(PhysicalSize)> on_resized)
    : window_(window),
      minimum_size_(minimum_size),
      reported_size_(bounds.size()),
      on_resized_(std::move(on_resized)) {
    signals_.connect(window, "check-resize", [this] {
        g_signal_stop_emission_by_name(window_, "check-resize");
        lay_out();
    });
    signals_.connect(window, "configure-event", [this](GdkEventConfigure*) {
        if (!gtk_widget_get_visible(GTK_WIDGET(window_)))
            lay_out();
        follow_server();
        return false;
    });
    request(bounds);
}

void Placement::request(PhysicalRect bounds) {
    expect(bounds);
    auto [x, y, width, height] = representable(bounds);
    XMoveResizeWindow(x_display(), x_id(window_), x, y, width, height);
    XFlush(x_display());
}

void Placement::expect(PhysicalRect bounds) {
    bounds_ = bounds;
    if (gtk_window_get_window_type(window_) == GTK_WINDOW_POPUP)
        return;
    patience_ = attach(g_timeout_source_new(patience_in_milliseconds), [this] {
        patience_.reset();
        follow_server();
    });
}

void Placement::prepare_for_map() {
    // No maximum size: changing it with each request would make the window manager resize first
    // and move afterwards.
    XSizeHints hints{};
    hints.flags = USPosition | USSize | PPosition | PSize | PMinSize | PWinGravity;
    // Also in the fields left for old window managers, as some (i3) take the place from there.
    auto place = representable(bounds_);
    hints.x = place.x;
    hints.y = place.y;
    hints.width = place.width;
    hints.height = place.height;
    hints.min_width = std::max(minimum_size().width, 1);
    hints.min_height = std::max(minimum_size().height, 1);
    hints.win_gravity = StaticGravity;
    XSetWMNormalHints(x_display(), x_id(window_), &hints);
    // The manager answers with the frame that it would give the window.
    if (gtk_window_get_window_type(window_) == GTK_WINDOW_TOPLEVEL)
        ask_window_manager(x_id(window_), "_NET_REQUEST_FRAME_EXTENTS");
    is_being_managed_ = true;
    request(bounds_);
}

void Placement::on_mapped() {
    is_being_managed_ = false;
    if (is_managed(window_)) {
        // Some window managers (i3) put their frame, not the window, where the window was asked to
        // be, whatever the gravity. Asked again once it is managed, they move the window itself.
        auto wanted = representable(bounds_);
        auto [left, right, top, bottom] = frame_extents(x_id(window_));
        auto framed =
            PhysicalPoint{wanted.x + static_cast<int>(left), wanted.y + static_cast<int>(top)};
        if ((left || top) && bounds_on_server(x_id(window_)).origin() == framed)
            request(bounds_);
    }
    follow_server();
}

void Placement::lay_out() {
    auto* widget = GTK_WIDGET(window_);
    gtk_widget_get_preferred_size(widget, nullptr, nullptr); // GTK insists on measuring first.
    GtkAllocation whole{0, 0, gdk_window_get_width(surface_of(window_)),
                        gdk_window_get_height(surface_of(window_))};
    gtk_widget_size_allocate(widget, &whole);
}

void Placement::follow_server() {
    if (is_managed(window_) && !is_being_managed_) {
        auto actual = bounds_on_server(x_id(window_));
        if (actual == representable(bounds_))
            patience_.reset();
        else if (!patience_)
            bounds_ = actual;
    }
    if (std::exchange(reported_size_, bounds_.size()) != bounds_.size())
        raise(on_resized_, bounds_.size());
}

} // namespace os::gtk
