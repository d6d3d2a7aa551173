#pragma once

#include <base/result.h>
#include <os/geometry.h>

#include <vector>

namespace os {

struct Monitor {
    /// The whole monitor, task bar included.
    PhysicalRect bounds;
    double scale = 1;
};

/// Never empty; the primary monitor comes first.
std::vector<Monitor> monitors();

/// The monitor that contains `point`, or else the nearest.
Monitor monitor_at_point(PhysicalPoint point);

/// Fails while the pointer is on a desktop that the program may not see.
base::Result<PhysicalPoint> cursor_screen_position();

/// Whether see-through windows show what lies beneath them.
bool is_compositing();

} // namespace os
