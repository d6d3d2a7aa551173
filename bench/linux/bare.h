// What the bare programs share: GTK and Xlib with nothing on top.
#pragma once

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <functional>
#include <string_view>

namespace bare {

constexpr int screen_width = 1920;
constexpr int screen_height = 1080;

/// See-through, undecorated, and known to the probe as "bare".
inline GtkWidget* new_window(GtkWindowType type, int width, int height) {
    auto* widget = gtk_window_new(type);
    // The RGBA visual gives the window an alpha channel. It has to be set before the window is
    // realized, which showing it does.
    gtk_widget_set_visual(widget, gdk_screen_get_rgba_visual(gdk_screen_get_default()));
    // Keeps GTK from painting the theme's background over the transparent window.
    gtk_widget_set_app_paintable(widget, TRUE);
    gtk_window_set_role(GTK_WINDOW(widget), "bare");
    gtk_window_set_decorated(GTK_WINDOW(widget), FALSE);
    gtk_window_set_default_size(GTK_WINDOW(widget), width, height);
    return widget;
}

/// Ctrl and the digit hide the window, or call `prepare` and show it.
inline void toggle_on_hotkey(
    GtkWidget* window, const char* digit, std::function<void()> prepare = [] {}) {
    // These are static so that the filter below, which captures nothing and is passed as a plain
    // function pointer, can reach them. They are set by the first call only, so a program
    // registers one hotkey this way.
    static auto* display = gdk_x11_get_default_xdisplay();
    static auto key = XKeysymToKeycode(display, XStringToKeysym(digit));
    static auto toggle = [=] {
        if (gtk_widget_get_visible(window))
            return gtk_widget_hide(window);
        prepare();
        gtk_widget_show_all(window);
    };
    XGrabKey(display, key, ControlMask, DefaultRootWindow(display), False, GrabModeAsync,
             GrabModeAsync);
    // Waits until the server has handled the grab, so the hotkey works from the return on.
    XSync(display, False);
    auto filter = [](GdkXEvent* raw, GdkEvent*, void*) {
        // GDK passes the X event itself here. The type comes first in every X event, so it is
        // checked before the key code is read.
        if (auto* event = static_cast<XKeyEvent*>(raw);
            event->type == KeyRelease && event->keycode == key)
            toggle();
        return GDK_FILTER_CONTINUE;
    };
    gdk_window_add_filter(gdk_get_default_root_window(), filter, nullptr);
}

/// One whole frame of the "spotlight", the "magnifier" or the "screenzoom".
inline void draw_tool(cairo_t* context, std::string_view tool, cairo_surface_t* picture, double x,
                      double y) {
    // Replaces the old pixels, alpha included, so nothing of the previous frame shows through.
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    if (tool == "spotlight") {
        cairo_set_source_rgba(context, 0, 0, 0, 0.5);
        cairo_paint(context);
        // Cuts a fully transparent hole of radius 200 into the half-dark layer.
        cairo_set_operator(context, CAIRO_OPERATOR_CLEAR);
        cairo_arc(context, x, y, 200, 0, 2 * G_PI);
        return cairo_fill(context);
    }
    // The magnifier first paints the picture at its own size, then clips to the circle, so that
    // the enlarged drawing below changes only the inside. The screenzoom goes straight to the
    // enlarged drawing.
    if (tool == "magnifier") {
        cairo_set_source_surface(context, picture, 0, 0);
        cairo_paint(context);
        cairo_arc(context, x, y, 200, 0, 2 * G_PI);
        cairo_clip(context);
    }
    cairo_scale(context, 2, 2);
    // Keeps the point under the pointer in place. For x = 600 the picture starts at -300, and its
    // point 600 lands at (600 - 300) * 2 = 600.
    cairo_set_source_surface(context, picture, -x / 2, -y / 2);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    cairo_paint(context);
}

} // namespace bare
