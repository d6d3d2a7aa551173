#include <system_cursor/system_cursor.h>

#include <gdk/gdkx.h>

#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <utility>

namespace system_cursor {
namespace {

CursorInfo ask_server() {
    GdkDisplay* display = gdk_display_get_default();
    gdk_x11_display_error_trap_push(display);
    std::unique_ptr<XFixesCursorImage, decltype(&XFree)> image(
        XFixesGetCursorImage(gdk_x11_display_get_xdisplay(display)), XFree);
    gdk_x11_display_error_trap_pop_ignored(display);
    // The server withholds a shape whose program has ended, and that program hides nothing.
    if (!image)
        return {.flags = 1, .shape = 0, .position = {}};

    // A program hides the pointer by giving it an empty shape.
    bool shows = std::ranges::any_of(std::span(image->pixels, image->width * image->height),
                                     [](unsigned long pixel) { return (pixel >> 24 & 0xff) != 0; });
    return {shows, image->cursor_serial, {image->x, image->y}};
}

/// Forgets the last answer when the shape changes, which spares a resting pointer the questions.
struct ShapeWatch {
    ShapeWatch() {
        Display* display = gdk_x11_get_default_xdisplay();
        int first_error = 0;
        XFixesQueryExtension(display, &first_event, &first_error);
        XFixesSelectCursorInput(display, DefaultRootWindow(display), XFixesDisplayCursorNotifyMask);
        gdk_window_add_filter(nullptr, on_event, this);
    }

    static GdkFilterReturn on_event(GdkXEvent* event, GdkEvent*, void* data) {
        auto& watch = *static_cast<ShapeWatch*>(data);
        if (static_cast<XEvent*>(event)->type == watch.first_event + XFixesCursorNotify)
            watch.known.reset();
        return GDK_FILTER_CONTINUE;
    }

    int first_event = 0;
    std::optional<CursorInfo> known;
};

} // namespace

void apply_system_cursor_visibility(bool visible) {
    // The server counts each client's requests, and undoes them when the client ends.
    static bool is_visible = true;
    if (std::exchange(is_visible, visible) == visible)
        return;
    Display* display = gdk_x11_get_default_xdisplay();
    (visible ? XFixesShowCursor : XFixesHideCursor)(display, DefaultRootWindow(display));
    XFlush(display);
}

base::Result<CursorInfo> cursor_info() {
    static ShapeWatch watch;
    if (!watch.known || !watch.known->is_showing())
        watch.known = ask_server();
    return *watch.known;
}

} // namespace system_cursor
