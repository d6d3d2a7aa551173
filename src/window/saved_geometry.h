#pragma once

#include <base/log.h>
#include <host/app.h>

#include <span>

/// Where the countdown or the whiteboard was when it closed, kept under a key of "config.json".
struct SavedGeometry {
    double width = 0;
    double height = 0;
    double x = 0;
    double y = 0;

    static constexpr os::LogicalSize minimum_size{100, 100};

    static base::Result<SavedGeometry> from_value(const host::Json& value);

    /// Its place among `monitors`; nothing when the user could not get hold of the window there.
    std::optional<os::PhysicalRect> bounds_on(std::span<const os::Monitor> monitors) const;

    /// 960 by 640, in the middle of the primary monitor.
    static os::PhysicalRect default_bounds();

    /// The stored bounds, or the default. The stored value is logged after `name`.
    static os::PhysicalRect restore(host::App& app, const std::string& key,
                                    const base::Logger& logger, std::string_view name);

    /// A minimised window keeps what was stored before. One in full screen is stored with the
    /// bounds that it had before, as it opens in a window.
    static void save(host::App& app, const std::string& key, const os::Window& window);
};
