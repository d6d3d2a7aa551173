#pragma once

#include <os/geometry.h>

#include <cstdint>
#include <vector>

namespace os {

struct Image {
    PhysicalSize size;
    /// Row by row from the top, each pixel 0xAARRGGBB with premultiplied alpha.
    std::vector<std::uint32_t> pixels;
};

} // namespace os
