// Shows one frame of a screen tool on a hotkey.
// Usage: bare_tool <tool> <digit>
#include "bare.h"

// Shows one tool drawn at the middle of the screen. The hotkey's callback copies the root window
// into a picture, and the draw handler paints the tool from that picture.
int main(int, char** arguments) {
    gtk_init(nullptr, nullptr);
    // Static, as is the picture, because the draw handler becomes a plain function pointer and can
    // capture nothing.
    static std::string_view tool = arguments[1];
    static auto* picture =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, bare::screen_width, bare::screen_height);

    auto* window = bare::new_window(GTK_WINDOW_TOPLEVEL, bare::screen_width, bare::screen_height);
    auto draw = +[](GtkWidget*, cairo_t* context) {
        bare::draw_tool(context, tool, picture, bare::screen_width / 2, bare::screen_height / 2);
        return TRUE;
    };
    g_signal_connect(window, "draw", G_CALLBACK(draw), nullptr);
    bare::toggle_on_hotkey(window, arguments[2], [] {
        if (tool == "spotlight")
            return;
        auto* context = cairo_create(picture);
        gdk_cairo_set_source_window(context, gdk_get_default_root_window(), 0, 0);
        cairo_paint(context);
        cairo_destroy(context);
    });
    g_print("ready\n");
    gtk_main();
}
