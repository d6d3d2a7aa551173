#include "window/toolbar_geometry.h"

#include <algorithm>

namespace toolbar {
namespace {

struct Metrics {
    os::LogicalSize size;
    /// The point that keeps its place on the screen, for each layout.
    os::LogicalPoint single_line_anchor;
    os::LogicalPoint double_line_anchor;
};

/// In the order of `Shape`.
constexpr Metrics metrics[] = {
    {{140, 140}, {70, 70}, {70, 70}},
    {{800, 156}, {760, 40}, {748, 63}},
    {{140, 680}, {40, 640}, {55, 628}},
    {{140, 680}, {88, 63}, {88, 63}},
};

constexpr double expansion_tolerance = 6;
constexpr double screen_margin = 40;

os::LogicalPoint anchor_of(Shape shape, Layout layout) {
    const auto& row = metrics[static_cast<int>(shape)];
    return layout == Layout::SingleLine ? row.single_line_anchor : row.double_line_anchor;
}

} // namespace

Shape expanded_shape(std::string_view direction) {
    if (direction == "horizontal")
        return Shape::Horizontal;
    return direction == "vertical" ? Shape::Vertical : Shape::Unknown;
}

os::LogicalSize size_of(Shape shape) {
    return metrics[static_cast<int>(shape)].size;
}

os::PhysicalRect reshaped(os::PhysicalPoint origin, Shape from, Shape to, Layout layout,
                          double scale) {
    auto before = anchor_of(from, layout).to_physical(scale);
    auto after = anchor_of(to, layout).to_physical(scale);
    return os::PhysicalRect::at({origin.x + before.x - after.x, origin.y + before.y - after.y},
                                size_of(to).to_physical(scale));
}

Measure measure(os::PhysicalSize size, Shape shape, double scale) {
    auto along = shape == Shape::Horizontal ? &os::PhysicalSize::width : &os::PhysicalSize::height;
    int collapsed = size_of(Shape::Collapsed).to_physical(scale).*along;
    int tolerance = std::max(base::rounded(expansion_tolerance * scale), 2);
    return {size.*along, collapsed, size_of(shape).to_physical(scale).*along,
            size.*along >= collapsed + tolerance};
}

Shape nearest_shape(os::PhysicalSize size, double scale) {
    auto distance = [&](Shape shape) {
        auto other = size_of(shape).to_physical(scale);
        return std::abs(size.width - other.width) + std::abs(size.height - other.height);
    };
    // A tie goes to the first.
    return std::ranges::min({Shape::Collapsed, Shape::Horizontal, Shape::Vertical}, {}, distance);
}

os::PhysicalRect keep_in_monitor(os::PhysicalRect bounds, os::PhysicalRect screen) {
    bounds.x = std::max(screen.x, std::min(bounds.x, screen.right() - bounds.width));
    bounds.y = std::max(screen.y, std::min(bounds.y, screen.bottom() - bounds.height));
    return bounds;
}

os::PhysicalRect home_bounds(os::PhysicalSize size, const os::Monitor& monitor) {
    int margin = base::rounded(screen_margin * monitor.scale);
    os::PhysicalPoint origin{monitor.bounds.right() - size.width - margin,
                             monitor.bounds.bottom() - size.height - margin};
    return keep_in_monitor(os::PhysicalRect::at(origin, size), monitor.bounds);
}

} // namespace toolbar
