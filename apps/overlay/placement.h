#pragma once

#include <cursor_link/skin_data.h>
#include <d2d/d2d.h>
#include <os/geometry.h>

#include <string_view>

namespace overlay {

/// How a skin lies in the square window.
struct Placement {
    /// 0 when the size leaves nothing to draw.
    int side = 0;
    /// The point that sits on the pointer, in pixels of the window.
    os::PhysicalPoint hotspot;
    d2d::Mirror mirror;

    /// Any numbers and any text give a usable placement; an unknown corner is "top-left".
    static Placement of(const cursor_link::SkinData& skin, double size, std::string_view corner);

    os::PhysicalSize window_size() const;
    os::PhysicalRect window_bounds(os::PhysicalPoint pointer) const;

    /// Whether a skin drawn like this tells the user where the pointer is.
    bool marks_pointer(double opacity) const;
};

} // namespace overlay
