#include "icon.h"

#include <os/window.h>

#include <algorithm>

namespace os {
namespace {

using namespace win32;

Unique<HICON, DestroyIcon> icon;

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    std::uint32_t alpha = pixel >> 24;
    std::uint32_t result = alpha << 24;
    for (int shift : {0, 8, 16})
        result |= alpha == 0 ? 0 : std::min((pixel >> shift & 0xff) * 255 / alpha, 255u) << shift;
    return result;
}

} // namespace

HICON win32::default_icon() {
    return icon.get();
}

void set_default_window_icon(const Image& image) {
    auto [width, height] = image.size;
    auto pixels = image.pixels;
    std::ranges::transform(pixels, pixels.begin(), unpremultiplied);
    std::vector<WORD> no_mask((width + 15) / 16 * height);

    Unique<HBITMAP, DeleteObject> colour(CreateBitmap(width, height, 1, 32, pixels.data()));
    Unique<HBITMAP, DeleteObject> mask(CreateBitmap(width, height, 1, 1, no_mask.data()));
    ICONINFO parts{TRUE, 0, 0, mask.get(), colour.get()};
    icon.reset(CreateIconIndirect(&parts));
}

} // namespace os
