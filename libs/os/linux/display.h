#pragma once

#include <os/geometry.h>
#include <os/linux/support.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <initializer_list>
#include <vector>

// The X server, through the connection that GTK has opened.
namespace os::gtk {

inline Display* x_display() {
    return gdk_x11_get_default_xdisplay();
}

inline XID x_root() {
    return gdk_x11_get_default_root_xwindow();
}

inline GdkWindow* surface_of(GtkWindow* window) {
    return gtk_widget_get_window(GTK_WIDGET(window));
}

inline XID x_id(GtkWindow* window) {
    return gdk_x11_window_get_xid(surface_of(window));
}

/// X11 has one scale factor for all monitors.
int desktop_scale();

/// The server's clock, with which grabs and focus requests are stamped.
guint32 server_time();

/// Runs `requests` and waits for the server. False when it refused one of them.
bool server_accepts(const std::function<void()>& requests);

struct PointerState {
    PhysicalPoint position;
    /// The buttons and modifier keys that are held.
    unsigned held = 0;
    bool is_on_this_screen = false;
};

PointerState pointer_state();

bool is_key_down(unsigned key_code);

/// The window that holds `window`: the root window, or a frame of the window manager's. None
/// where the server knows no such window.
XID parent_of(XID window);

/// The first `count` values of a property of 32-bit values, if the window has it with that type.
std::vector<long> property_values(XID window, Atom property, Atom type, long count);

/// Sends the window manager a request about `window`, with up to five numbers.
void ask_window_manager(XID window, const char* request, std::initializer_list<long> data = {});

/// Asks the window manager to bring a mapped window to the front and to give it the keyboard.
void activate(GtkWindow* window);

bool is_active(GtkWindow* window);

inline void destroy_widget(void* widget) {
    gtk_widget_destroy(GTK_WIDGET(widget));
}

} // namespace os::gtk
