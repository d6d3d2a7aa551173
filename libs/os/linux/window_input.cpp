#include "window_input.h"

namespace os::gtk {

std::optional<MouseButton> mouse_button(unsigned number) {
    switch (number) {
        case Button1:
            return MouseButton::Left;
        case Button2:
            return MouseButton::Middle;
        case Button3:
            return MouseButton::Right;
        default:
            return std::nullopt;
    }
}

void report_input(GtkWindow* window, const WindowEvents& events, Signals& signals) {
    gtk_widget_add_events(GTK_WIDGET(window), GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK |
                                                  GDK_BUTTON_RELEASE_MASK | GDK_SCROLL_MASK);
    // GDK would hold each move back until its next frame.
    gdk_window_set_event_compression(surface_of(window), FALSE);

    signals.connect(window, "motion-notify-event", [&events](GdkEventMotion* event) {
        raise(events.on_pointer_moved,
              LogicalPoint{event->x, event->y}.to_physical(desktop_scale()));
        return true;
    });
    signals.connect(window, "button-release-event", [&events](GdkEventButton* event) {
        if (auto button = mouse_button(event->button))
            raise(events.on_button_released, *button);
        return true;
    });
    signals.connect(window, "scroll-event", [&events](GdkEventScroll* event) {
        bool alt = event->state & GDK_MOD1_MASK;
        if (event->direction == GDK_SCROLL_UP)
            raise(events.on_wheel, Wheel{wheel_notch, alt});
        else if (event->direction == GDK_SCROLL_DOWN)
            raise(events.on_wheel, Wheel{-wheel_notch, alt});
        return true;
    });
    signals.connect(window, "key-press-event", [&events](GdkEventKey* event) {
        if (event->keyval == GDK_KEY_Escape)
            raise(events.on_escape);
        return true;
    });
}

} // namespace os::gtk
