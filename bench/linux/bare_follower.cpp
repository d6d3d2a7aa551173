// A square that follows the pointer and shows its button, by asking every millisecond.
#include "bare.h"

#include <thread>

int main() {
    gtk_init(nullptr, nullptr);
    // A popup window bypasses the window manager, so the moves below take effect as they are asked
    // for.
    auto* widget = bare::new_window(GTK_WINDOW_POPUP, 200, 200);
    gtk_widget_show(widget);
    auto* display = gdk_x11_get_default_xdisplay();
    auto window = GDK_WINDOW_XID(gtk_widget_get_window(widget));

    // The button mask is never -1, so the first pass always paints the window.
    for (int last_x = -1, last_y = -1, last_buttons = -1;;) {
        Window other;
        int x, y, unused;
        unsigned buttons;
        XQueryPointer(display, window, &other, &other, &x, &y, &unused, &unused, &buttons);
        // One pixel right of and below the pointer, so the window does not lie under the pointer
        // itself.
        if (x != last_x || y != last_y)
            XMoveWindow(display, window, (last_x = x) + 1, (last_y = y) + 1);
        if (static_cast<int>(buttons) != last_buttons) {
            last_buttons = buttons;
            // A new background shows only once the window is cleared.
            XSetWindowBackground(display, window, buttons ? 0xffff0000 : 0xff0000ff);
            XClearWindow(display, window);
        }
        // Without this the requests would wait in Xlib's buffer until the next query.
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
