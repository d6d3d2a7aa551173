#include "display.h"

#include <X11/Xatom.h>

#include <array>

namespace os::gtk {
namespace {

Atom active_window_atom() {
    return gdk_x11_get_xatom_by_name("_NET_ACTIVE_WINDOW");
}

} // namespace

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

void activate(GtkWindow* window) {
    // The user's gesture went to the tray or to a hotkey, not to this window. Only a request made
    // on the user's behalf passes the window manager's guard against stolen focus.
    constexpr long on_behalf_of_user = 2;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = x_id(window);
    event.xclient.message_type = active_window_atom();
    event.xclient.format = 32;
    event.xclient.data.l[0] = on_behalf_of_user;
    event.xclient.data.l[1] = server_time();
    XSendEvent(x_display(), x_root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(x_display());
}

bool is_active(GtkWindow* window) {
    // GTK's own answer is "no" for as long as a hotkey is held or a menu is open.
    Atom type;
    int format;
    unsigned long count = 0, remaining;
    unsigned char* bytes = nullptr;
    XGetWindowProperty(x_display(), x_root(), active_window_atom(), 0, 1, False, XA_WINDOW, &type,
                       &format, &count, &remaining, &bytes);
    Owned<XID, XFree> active(reinterpret_cast<XID*>(bytes));
    return count == 1 && *active == x_id(window);
}

} // namespace os::gtk
