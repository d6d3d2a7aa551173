#pragma once

#include <os/monitor.h>

#include <string_view>

// The toolbar's sizes and places. When it changes shape, its floating button stays where it is.
namespace toolbar {

enum class Layout { SingleLine, DoubleLine };

enum class Shape {
    Collapsed,
    Horizontal,
    Vertical,
    /// Expanded for a stored direction that is neither of the two.
    Unknown,
};

Shape expanded_shape(std::string_view direction);

os::LogicalSize size_of(Shape shape);

os::PhysicalRect reshaped(os::PhysicalPoint origin, Shape from, Shape to, Layout layout,
                          double scale);

/// A window's length along the direction in which it expands to `shape`.
struct Measure {
    int primary;
    int collapsed;
    int expanded_target;
    bool is_expanded;
};

Measure measure(os::PhysicalSize size, Shape shape, double scale);

/// The shape whose size is nearest to `size`.
Shape nearest_shape(os::PhysicalSize size, double scale);

/// `bounds`, moved as little as it takes to lie inside `screen`.
os::PhysicalRect keep_in_monitor(os::PhysicalRect bounds, os::PhysicalRect screen);

/// The toolbar's home, in the bottom-right corner of `monitor`.
os::PhysicalRect home_bounds(os::PhysicalSize size, const os::Monitor& monitor);

} // namespace toolbar
