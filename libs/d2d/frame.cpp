/*
 * Works out the geometry behind drawing a frame: which pixels differ between two frames, how a
 * picture's source maps onto the target, and which curves trace a circle. The functions keep no
 * state. For two frames, the circles that moved are boxed together, and the box is then cut to
 * whole pixels of the target.
 */
#include "frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace d2d {
namespace {

/// With a pixel to spare for the smoothed edge.
Rect box_around(Circle first, Circle second) {
    auto box = [](Circle circle) {
        auto [x, y] = circle.centre;
        float reach = std::abs(circle.radius) + 1;
        return Rect{x - reach, y - reach, x + reach, y + reach};
    };
    Rect a = box(first);
    Rect b = box(second);
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

std::optional<os::PhysicalRect> pixels_touched(Rect box, os::PhysicalSize target) {
    // Edges round outwards, so a pixel that is touched in part counts whole: 10.4 to 20.2 becomes
    // 10 to 21.
    int left = std::max(0, base::truncated(std::floor(box.left)));
    int top = std::max(0, base::truncated(std::floor(box.top)));
    int right = std::min(target.width, base::truncated(std::ceil(box.right)));
    int bottom = std::min(target.height, base::truncated(std::ceil(box.bottom)));
    // A box wholly outside the target ends up reversed here: one that starts at 2399 on a target
    // 1920 wide has its right edge cut to 1920.
    if (left >= right || top >= bottom)
        return std::nullopt;
    return os::PhysicalRect{left, top, right - left, bottom - top};
}

} // namespace

std::optional<os::PhysicalRect> changed_area(const Frame& before, const Frame& after,
                                             os::PhysicalSize target) {
    if (before == after)
        return std::nullopt;
    if (before.picture == after.picture) {
        // The lens pictures may differ too, since whatever they show stays inside the two circles.
        if (before.veil == after.veil && before.lens && after.lens)
            return pixels_touched(box_around(before.lens->circle, after.lens->circle), target);
        // The alphas must match, because a new alpha changes the pixels outside both holes as
        // well.
        if (before.lens == after.lens && before.veil && after.veil &&
            before.veil->alpha == after.veil->alpha)
            return pixels_touched(box_around(before.veil->hole, after.veil->hole), target);
    }
    // Any other difference, such as a layer that comes or goes, or two that change at once,
    // redraws the whole target.
    return os::PhysicalRect::at({}, target);
}

Placement placement_of(const Picture& picture, os::PhysicalSize target) {
    Rect source = picture.source;
    // Swapped edges give a negative scale: a source from 0 to 200 on a target 200 wide gets scale
    // -1 and offset 200, so column 0 lands at the right.
    if (picture.mirror.horizontal)
        std::swap(source.left, source.right);
    if (picture.mirror.vertical)
        std::swap(source.top, source.bottom);
    Point scale{target.width / (source.right - source.left),
                target.height / (source.bottom - source.top)};
    return {scale, {-source.left * scale.x, -source.top * scale.y}};
}

// Four curves would stray a fifth of a pixel from the largest spotlight; eight do not show.
std::array<Curve, 8> outline_of(Circle circle) {
    std::array<Curve, 8> curves;
    const float sweep = 2 * std::numbers::pi_v<float> / curves.size();
    // As a fraction of the radius, this puts the middle of each curve on the circle. For an eighth
    // of a turn it is about 0.265.
    const float handle = 4 * std::tan(sweep / 4) / 3;
    // Goes from a corner along the tangent there: forwards for a positive distance, backwards for
    // a negative one, and 0 is the corner itself.
    auto on_tangent = [&](std::size_t corner, float distance) {
        float cosine = std::cos(sweep * corner);
        float sine = std::sin(sweep * corner);
        return Point{circle.centre.x + circle.radius * (cosine - distance * sine),
                     circle.centre.y + circle.radius * (sine + distance * cosine)};
    };
    for (std::size_t index = 0; index < curves.size(); ++index)
        curves[index] = {on_tangent(index, handle), on_tangent(index + 1, -handle),
                         on_tangent(index + 1, 0)};
    return curves;
}

} // namespace d2d
