#pragma once

#include "frame.h"

namespace d2d {

/// What a backend adds to a render target: it puts frames on one window, and keeps them there.
class Surface {
public:
    static base::Result<std::unique_ptr<Surface>> create(os::Window& window);
    virtual ~Surface() = default;

    /// Comes before the first frame. What was drawn before is lost.
    virtual base::Result<> set_size(os::PhysicalSize size) = 0;
    virtual base::Result<std::shared_ptr<Texture>> create_texture(os::Image image) = 0;
    /// Outside `area` the frame is the same as the one before it.
    virtual base::Result<> show(const Frame& frame, os::PhysicalRect area) = 0;
};

} // namespace d2d
