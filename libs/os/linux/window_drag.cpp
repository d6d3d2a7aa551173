#include "window_drag.h"

#include <algorithm>
#include <array>

namespace os::gtk {
namespace {

struct EdgeTraits {
    Edge edge;
    /// -1 for the left or top side, 1 for the right or bottom side, 0 for neither.
    int horizontal;
    int vertical;
    const char* cursor;
};

constexpr std::array<EdgeTraits, 8> edges{{
    {Edge::Left, -1, 0, "w-resize"},
    {Edge::Right, 1, 0, "e-resize"},
    {Edge::Top, 0, -1, "n-resize"},
    {Edge::Bottom, 0, 1, "s-resize"},
    {Edge::TopLeft, -1, -1, "nw-resize"},
    {Edge::TopRight, 1, -1, "ne-resize"},
    {Edge::BottomLeft, -1, 1, "sw-resize"},
    {Edge::BottomRight, 1, 1, "se-resize"},
}};

const EdgeTraits& traits_of(Edge edge) {
    return *std::ranges::find(edges, edge, &EdgeTraits::edge);
}

/// Moves one side of a span by `distance`, and leaves the other where it is.
void stretch(int& start, int& length, int side, int distance, int minimum) {
    int stretched = std::max({length + side * distance, minimum, 1});
    if (side < 0)
        start -= stretched - length;
    length = stretched;
}

PhysicalPoint desktop_position(const auto& event) {
    return LogicalPoint{event.x_root, event.y_root}.to_physical(desktop_scale());
}

GdkSeat* seat() {
    return gdk_display_get_default_seat(gdk_display_get_default());
}

guint press_signal() {
    return g_signal_lookup("button-press-event", GTK_TYPE_WIDGET);
}

} // namespace

WindowDrag::WindowDrag(GtkWindow* window, Placement& placement, Shaper shape)
    : window_(window), placement_(placement), shape_(std::move(shape)) {
    // A hook, because the content keeps its presses from the window's own handlers.
    auto on_press = [](GSignalInvocationHint*, guint, const GValue* values,
                       void* drag) -> gboolean {
        auto* event = static_cast<GdkEventButton*>(g_value_get_boxed(&values[1]));
        if (event->button == GDK_BUTTON_PRIMARY)
            static_cast<WindowDrag*>(drag)->last_press_ = desktop_position(*event);
        return TRUE;
    };
    press_hook_ = g_signal_add_emission_hook(press_signal(), 0, on_press, this, nullptr);

    signals_.connect(window, "motion-notify-event", [this](GdkEventMotion* event) {
        if (!grip_)
            return false;
        follow(desktop_position(*event));
        return true;
    });
    signals_.connect(window, "button-release-event", [this](GdkEventButton* event) {
        if (!grip_ || event->button != GDK_BUTTON_PRIMARY)
            return false;
        stop();
        return true;
    });
    signals_.connect(window, "grab-broken-event", [this](GdkEventGrabBroken* event) {
        if (!event->implicit && event->grab_window != surface_of(window_))
            grip_.reset();
        return false;
    });
}

WindowDrag::~WindowDrag() {
    g_signal_remove_emission_hook(press_signal(), press_hook_);
    stop();
}

void WindowDrag::start(std::optional<Edge> edge) {
    if (grip_ || !(pointer_state().held & Button1Mask))
        return;
    Reference<GdkCursor> cursor(gdk_cursor_new_from_name(
        gdk_display_get_default(), edge ? traits_of(*edge).cursor : "default"));
    if (gdk_seat_grab(seat(), surface_of(window_), GDK_SEAT_CAPABILITY_ALL_POINTING, FALSE,
                      cursor.get(), nullptr, nullptr, nullptr) != GDK_GRAB_SUCCESS)
        return;

    auto pointer = pointer_state();
    grip_ = Grip{edge, placement_.bounds(), last_press_.value_or(pointer.position)};
    release_button_in_content();
    if (pointer.held & Button1Mask)
        follow(pointer.position);
    else
        stop(); // It came up just before the grab.
}

void WindowDrag::stop() {
    if (std::exchange(grip_, std::nullopt))
        gdk_seat_ungrab(seat());
}

void WindowDrag::follow(PhysicalPoint pointer) {
    auto [edge, bounds, start] = *grip_;
    PhysicalPoint distance{pointer.x - start.x, pointer.y - start.y};
    if (!edge) {
        placement_.request(PhysicalRect::at({bounds.x + distance.x, bounds.y + distance.y},
                                            placement_.bounds().size()));
        return;
    }

    auto minimum = placement_.minimum_size();
    stretch(bounds.x, bounds.width, traits_of(*edge).horizontal, distance.x, minimum.width);
    stretch(bounds.y, bounds.height, traits_of(*edge).vertical, distance.y, minimum.height);
    std::weak_ptr lifetime = lifetime_;
    if (auto shape = shape_)
        bounds = shape(*edge, bounds);
    if (!lifetime.expired())
        placement_.request(bounds);
}

void WindowDrag::release_button_in_content() {
    auto* content = gtk_bin_get_child(GTK_BIN(window_));
    if (!content || !gtk_widget_get_realized(content))
        return;
    // The real release now goes to the grab. This one lies outside, so that it makes no click.
    Owned<GdkEvent, gdk_event_free> event(gdk_event_new(GDK_BUTTON_RELEASE));
    event->button.window = retain(gtk_widget_get_window(content)).release();
    event->button.time = server_time();
    event->button.button = GDK_BUTTON_PRIMARY;
    event->button.state = GDK_BUTTON1_MASK;
    event->button.x = event->button.y = -1;
    gdk_event_set_device(event.get(), gdk_seat_get_pointer(seat()));
    gtk_widget_event(content, event.get());
}

} // namespace os::gtk
