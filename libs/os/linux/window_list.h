#pragma once

#include <gtk/gtk.h>

#include <string_view>

namespace os::gtk {

/// Null when no window of this program has that label and is on the screen.
GtkWindow* shown_window(std::string_view label);

/// Whether the window manager still holds on to a window that has been hidden.
bool is_any_window_leaving();

} // namespace os::gtk
