#include "icon.h"

#include <os/linux/support.h>
#include <os/window.h>

namespace os {

GdkPixbuf* gtk::default_icon() {
    Owned<GList, g_list_free> icons(gtk_window_get_default_icon_list());
    return icons ? GDK_PIXBUF(icons->data) : nullptr;
}

void set_default_window_icon(const Image& icon) {
    auto pixels = icon.pixels;
    auto [width, height] = icon.size;
    gtk::Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4));
    gtk::Reference<GdkPixbuf> picture(
        gdk_pixbuf_get_from_surface(surface.get(), 0, 0, width, height));
    gtk_window_set_default_icon(picture.get());
}

} // namespace os
