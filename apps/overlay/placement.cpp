/*
 * Works out how a skin lies in its square window. Placement::of turns the raw settings into
 * bounded whole pixels, and the other methods derive the window's rectangle from these and judge
 * whether the skin still marks the pointer.
 */
#include "placement.h"

#include <algorithm>

namespace overlay {
namespace {

constexpr double largest_side = 2048;
/// Keeps the window's corner inside the 16-bit coordinates of both window systems.
constexpr int farthest_hotspot = 16384;

// Well below the least that the settings page offers.
constexpr int smallest_visible_side = 8;
constexpr double smallest_visible_opacity = 0.05;

} // namespace

Placement Placement::of(const cursor_link::SkinData& skin, double size, std::string_view corner) {
    // NaN fails the comparison as well, so it gives 0 just like zero and negative sizes.
    size = size > 0 ? std::min(size, largest_side) : 0;
    int side = base::truncated(size);
    d2d::Mirror mirror{.horizontal = corner == "top-right" || corner == "bottom-right",
                       .vertical = corner == "bottom-left" || corner == "bottom-right"};

    auto in_window = [&](double offset, bool mirrored) {
        // An offset of 100 in a skin of 2000 at size 344.8 gives 100 / 5.80 = 17.24, cut to 17.
        // Mirrored in a side of 344 that is 327.
        int scaled = std::clamp(base::truncated(offset / (skin.size / size)), -farthest_hotspot,
                                farthest_hotspot);
        return mirrored ? side - scaled : scaled;
    };
    return {
        side,
        {in_window(skin.offset_x, mirror.horizontal), in_window(skin.offset_y, mirror.vertical)},
        mirror};
}

os::PhysicalSize Placement::window_size() const {
    // A side of 0 still gets a window of one pixel.
    return {std::max(side, 1), std::max(side, 1)};
}

os::PhysicalRect Placement::window_bounds(os::PhysicalPoint pointer) const {
    return os::PhysicalRect::at({pointer.x - hotspot.x, pointer.y - hotspot.y}, window_size());
}

bool Placement::marks_pointer(double opacity) const {
    // Reaches one side beyond the image each way: for a side of 48, from -48 to 96.
    os::PhysicalRect near_the_image{-side, -side, 3 * side, 3 * side};
    return side >= smallest_visible_side && opacity >= smallest_visible_opacity &&
           near_the_image.contains(hotspot);
}

} // namespace overlay
