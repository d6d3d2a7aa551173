#pragma once

#include <gtk/gtk.h>

namespace os::gtk {

/// What `set_default_window_icon` was given, or null.
GdkPixbuf* default_icon();

} // namespace os::gtk
