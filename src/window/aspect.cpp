/*
 * Computes 16:9 sizes from plain numbers and keeps no state. During a drag the moved edge decides
 * which side leads, while snapped shrinks the side that is too long.
 */
#include "window/aspect.h"

#include <algorithm>

namespace aspect {
namespace {

constexpr double ratio = 16.0 / 9.0;
constexpr int smallest_width = 160;
constexpr int smallest_height = 90;

} // namespace

os::PhysicalRect while_sizing(os::Edge edge, os::PhysicalRect proposed) {
    auto [x, y, width, height] = proposed;
    // A width of 100 counts as 160 here and gives a height of 90.
    int fitting_height = base::rounded(std::max(width, smallest_width) / ratio);
    int fitting_width = base::rounded(std::max(height, smallest_height) * ratio);

    using enum os::Edge;
    switch (edge) {
        case Left:
        case Right:
            // Grows evenly around the middle: y 100 to 400 has its middle at 250, so a width of
            // 640 gives height 360 and y 70.
            return {x, (y + proposed.bottom()) / 2 - fitting_height / 2, width, fitting_height};
        case Top:
        case Bottom:
            return {(x + proposed.right()) / 2 - fitting_width / 2, y, fitting_width, height};
        case TopLeft:
        case TopRight:
            // The bottom stays in place, as the top is being dragged.
            return {x, proposed.bottom() - fitting_height, width, fitting_height};
        case BottomLeft:
        case BottomRight:
            return {x, y, width, fitting_height};
    }
    return proposed;
}

std::optional<os::LogicalSize> snapped(os::LogicalSize size, double tolerance) {
    double width = std::max<double>(size.width, smallest_width);
    double height = std::max<double>(size.height, smallest_height);
    if (std::abs(width / height - ratio) < tolerance)
        return std::nullopt;
    // Too wide, so the height leads: 2000 by 900 becomes 1600 by 900.
    if (width / height > ratio)
        return os::LogicalSize{height * ratio, height};
    return os::LogicalSize{width, width / ratio};
}

} // namespace aspect
