#pragma once

#include <base/result.h>
#include <os/image.h>

namespace d2d {

/// Refuses a size that is empty, or too large for either system to draw.
base::Result<> check_size(os::PhysicalSize size);

/// A transparent image of that size.
base::Result<os::Image> blank_image(os::PhysicalSize size);

/// Refuses an image whose pixels do not fill its size.
base::Result<> check_image(const os::Image& image);

/// The length of a row in bytes.
inline int stride_of(const os::Image& image) {
    return image.size.width * static_cast<int>(sizeof(std::uint32_t));
}

} // namespace d2d
