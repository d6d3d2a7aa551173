#pragma once

#include <base/result.h>
#include <os/image.h>

namespace os {

/// An opaque copy of that part of the composed desktop, without the system pointer.
base::Result<Image> capture_screen(PhysicalRect area);

/// Whether a capture would still show another program's overlay window of that label.
bool is_overlay_in_captures(std::string_view label);

/// Waits, briefly, until the windows hidden so far have left the composed desktop.
void wait_for_desktop_repaint();

} // namespace os
