#include "window/saved_geometry.h"

#include "config.h"

#include <algorithm>

namespace {

constexpr os::LogicalSize default_size{960, 640};
/// How much of the window, in logical pixels each way, must lie on a monitor.
constexpr double smallest_grip = 40;
/// Beyond any desktop, and small enough that sums of pixels cannot overflow.
constexpr double largest_number = 32767;

int overlap(int start, int end, int other_start, int other_end) {
    return std::min(end, other_end) - std::max(start, other_start);
}

} // namespace

base::Result<SavedGeometry> SavedGeometry::from_value(const host::Json& value) {
    using host::Field;
    auto saved =
        TRY(host::read_record(value, "SavedGeometry", Field{"width", &SavedGeometry::width},
                              Field{"height", &SavedGeometry::height},
                              Field{"x", &SavedGeometry::x}, Field{"y", &SavedGeometry::y}));
    auto largest = std::max({saved.width, saved.height, std::abs(saved.x), std::abs(saved.y)});
    if (saved.width <= 0 || saved.height <= 0 || largest > largest_number)
        return base::error("no window has this size and place");
    return saved;
}

std::optional<os::PhysicalRect> SavedGeometry::bounds_on(
    std::span<const os::Monitor> monitors) const {
    os::LogicalSize size{std::max(width, minimum_size.width),
                         std::max(height, minimum_size.height)};

    // The numbers were divided by the scale of a monitor that they do not name: take the one on
    // which most of the window comes to lie.
    std::optional<os::PhysicalRect> best;
    double best_area = 0;
    for (const auto& [screen, scale] : monitors) {
        auto bounds = os::PhysicalRect::at(os::LogicalPoint{x, y}.to_physical(scale),
                                           size.to_physical(scale));
        double across = overlap(bounds.x, bounds.right(), screen.x, screen.right()) / scale;
        double down = overlap(bounds.y, bounds.bottom(), screen.y, screen.bottom()) / scale;
        if (std::min(across, down) >= smallest_grip && across * down > best_area) {
            best = bounds;
            best_area = across * down;
        }
    }
    return best;
}

os::PhysicalRect SavedGeometry::default_bounds() {
    // No larger than the monitor: the page's controls lie at the window's edges.
    auto monitor = os::monitors().front();
    auto room = os::to_logical(monitor.bounds.size(), monitor.scale);
    return host::centred(
        {std::min(default_size.width, room.width), std::min(default_size.height, room.height)},
        monitor);
}

os::PhysicalRect SavedGeometry::restore(host::App& app, const std::string& key,
                                        const base::Logger& logger, std::string_view name) {
    auto centred = default_bounds();
    auto stored = config::store(app).read(key);
    if (!stored)
        return centred;
    logger.info("{}: {}", name, host::debug_text(*stored));
    auto saved = from_value(*stored);
    return saved ? saved->bounds_on(os::monitors()).value_or(centred) : centred;
}

void SavedGeometry::save(host::App& app, const std::string& key, const os::Window& window) {
    if (window.is_minimized())
        return;
    auto bounds = window.windowed_bounds();
    auto size = os::to_logical(bounds.size(), window.scale());
    auto origin = os::to_logical(bounds.origin(), window.scale());
    config::write_and_save(
        app, key,
        {{"width", size.width}, {"height", size.height}, {"x", origin.x}, {"y", origin.y}});
}
