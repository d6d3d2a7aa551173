#pragma once

#include <os/linux/support.h>

#include <gio/gio.h>

namespace os::gtk {

using Variant = Owned<GVariant, g_variant_unref>;

/// Null when the session has none.
inline Reference<GDBusConnection> session_bus() {
    return Reference<GDBusConnection>(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
}

} // namespace os::gtk
