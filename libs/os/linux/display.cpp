#include "display.h"

#include <algorithm>
#include <array>

namespace os::gtk {

int desktop_scale() {
    return gdk_window_get_scale_factor(gdk_get_default_root_window());
}

guint32 server_time() {
    return gdk_x11_get_server_time(gdk_display_get_default_group(gdk_display_get_default()));
}

bool server_accepts(const std::function<void()>& requests) {
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    requests();
    return gdk_x11_display_error_trap_pop(gdk_display_get_default()) == Success;
}

PointerState pointer_state() {
    PointerState state;
    XID root, child;
    int x, y;
    state.is_on_this_screen = XQueryPointer(x_display(), x_root(), &root, &child, &state.position.x,
                                            &state.position.y, &x, &y, &state.held);
    return state;
}

bool is_key_down(unsigned key_code) {
    std::array<char, 32> keys{};
    XQueryKeymap(x_display(), keys.data());
    return keys.at(key_code / 8) & (1 << key_code % 8);
}

void ask_window_manager(XID window, const char* request, std::initializer_list<long> data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = gdk_x11_get_xatom_by_name(request);
    event.xclient.format = 32;
    std::copy_n(data.begin(), std::min<std::size_t>(data.size(), 5), event.xclient.data.l);
    XSendEvent(x_display(), x_root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(x_display());
}

void activate(GtkWindow* window) {
    // The user's gesture went to the tray or to a hotkey, not to this window. Only a request made
    // on the user's behalf passes the window manager's guard against stolen focus.
    constexpr long on_behalf_of_user = 2;
    ask_window_manager(x_id(window), "_NET_ACTIVE_WINDOW",
                       {on_behalf_of_user, static_cast<long>(server_time())});
}

XID parent_of(XID window) {
    XID root, parent, *children = nullptr;
    unsigned count;
    if (!XQueryTree(x_display(), window, &root, &parent, &children, &count))
        return None;
    Owned<XID, XFree> owned(children);
    return parent;
}

std::vector<long> property_values(XID window, Atom property, Atom type, long count) {
    Atom actual_type = None;
    int format = 0;
    unsigned long found = 0, left_over = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(x_display(), window, property, 0, count, False, type, &actual_type, &format,
                       &found, &left_over, &data);
    Owned<unsigned char, XFree> owned(data);
    if (!data || actual_type != type || format != 32)
        return {};
    // Xlib hands 32-bit values over as longs.
    auto* values = reinterpret_cast<long*>(data);
    return {values, values + found};
}

bool is_active(GtkWindow* window) {
    // The server's own focus: the window manager's record of the active window follows it only
    // once the manager has caught up, and GTK's own answer is "no" for as long as a hotkey is held
    // or a menu is open. GTK gives the focus to a child of its own in the window.
    XID focus = None;
    int revert_to;
    XGetInputFocus(x_display(), &focus, &revert_to);
    // The window that has the focus may be gone by the time it is asked about.
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    while (focus != None && focus != PointerRoot && focus != x_root() && focus != x_id(window))
        focus = parent_of(focus);
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
    return focus == x_id(window);
}

} // namespace os::gtk
