#include <os/menu.h>

#include "icon.h"
#include "session_bus.h"

#include <base/text.h>

namespace os {
namespace {

GVariant* image_data(GdkPixbuf* icon) {
    return g_variant_new(
        "(iiibii@ay)", gdk_pixbuf_get_width(icon), gdk_pixbuf_get_height(icon),
        gdk_pixbuf_get_rowstride(icon), gdk_pixbuf_get_has_alpha(icon),
        gdk_pixbuf_get_bits_per_sample(icon), gdk_pixbuf_get_n_channels(icon),
        g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, gdk_pixbuf_read_pixels(icon),
                                  gdk_pixbuf_get_byte_length(icon), 1));
}

} // namespace

base::Result<> notify(const std::string& title, const std::string& body) {
    auto bus = gtk::session_bus();
    if (!bus)
        return base::error("cannot show a notification without a session bus");

    GVariantDict hints;
    g_variant_dict_init(&hints, nullptr);
    if (auto* icon = gtk::default_icon())
        g_variant_dict_insert_value(&hints, "image-data", image_data(icon));

    gtk::OwnedText markup(g_markup_escape_text(base::lossy_utf8(body).c_str(), -1));
    constexpr guint32 replaces_none = 0;
    constexpr gint32 usual_duration = -1;
    g_dbus_connection_call(
        bus.get(), "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
        "org.freedesktop.Notifications", "Notify",
        g_variant_new("(susssas@a{sv}i)", "", replaces_none, "", base::lossy_utf8(title).c_str(),
                      markup.get(), nullptr, g_variant_dict_end(&hints), usual_duration),
        nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
    return {};
}

} // namespace os
