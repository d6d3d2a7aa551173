#pragma once

#include "display.h"

#include <os/window.h>

#include <optional>

namespace os::gtk {

constexpr int wheel_notch = 120;

/// The button that X11 knows by this number.
std::optional<MouseButton> mouse_button(unsigned number);

/// Reports the input of a drawn window to `events` for as long as `signals` lives.
void report_input(GtkWindow* window, const WindowEvents& events, Signals& signals);

} // namespace os::gtk
