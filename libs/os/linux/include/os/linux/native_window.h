#pragma once

#include <os/window.h>

#include <gtk/gtk.h>

namespace os::gtk {

/// For the other Linux backends. The window is realised, has no child, and draws nothing itself
/// when it is see-through or drawn.
GtkWindow* native_window(Window& window);

} // namespace os::gtk
