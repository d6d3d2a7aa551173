// See-through web views with nothing around them.
// Usage: bare_view small <address>...        one in the top-left corner for each address
//        bare_view hotkey <address> <digit>  one that covers the screen on a hotkey
#include "bare.h"

#include <webkit2/webkit2.h>

namespace {

/// As in the program, all views share one web process.
GtkWidget* new_view_window(const char* address, int width, int height) {
    static WebKitWebView* first = nullptr;
    auto* view = WEBKIT_WEB_VIEW(first ? webkit_web_view_new_with_related_view(first)
                                       : webkit_web_view_new());
    first = view;
    GdkRGBA clear{};
    webkit_web_view_set_background_color(view, &clear);
    webkit_settings_set_enable_developer_extras(webkit_web_view_get_settings(view), TRUE);
    webkit_web_view_load_uri(view, address);

    auto* window = bare::new_window(GTK_WINDOW_TOPLEVEL, width, height);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    gtk_window_move(GTK_WINDOW(window), 0, 0);
    return window;
}

} // namespace

int main(int count, char** arguments) {
    // The program's own choice, so that both paint in the same way.
    if (!g_file_test("/dev/dri", G_FILE_TEST_IS_DIR))
        g_setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", FALSE);
    gtk_init(nullptr, nullptr);

    if (std::string_view(arguments[1]) == "hotkey") {
        bare::toggle_on_hotkey(
            new_view_window(arguments[2], bare::screen_width, bare::screen_height), arguments[3]);
    } else {
        for (int index = 2; index < count; ++index)
            gtk_widget_show_all(new_view_window(arguments[index], 140, 140));
    }
    gtk_main();
}
