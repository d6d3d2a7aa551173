#pragma once

#include <os/window.h>

#include <optional>

// Keeping a window at 16:9.
namespace aspect {

/// The bounds to take while the user drags `edge` toward `proposed`.
os::PhysicalRect while_sizing(os::Edge edge, os::PhysicalRect proposed);

/// The largest 16:9 size within `size`; nothing when its ratio is off by less than `tolerance`.
std::optional<os::LogicalSize> snapped(os::LogicalSize size, double tolerance);

} // namespace aspect
