/*
 * Loads the images of a skin and turns them into bitmaps. The constructor decodes each file once
 * and keeps the pixels, reduced where they are large. From these, fit makes bitmaps for the
 * window's side, so a new size does not read the files again. A call of bitmap gives what the last
 * fit made, so fit has to come first.
 */
#include "skin_images.h"

#include <base/file.h>
#include <skin/skin.h>

#include <algorithm>

namespace overlay {
namespace {

/// Twice the largest size that the settings page offers, at a quarter of a built-in image's memory.
constexpr int kept_side = 1000;

/// Drawing enlarges well enough, but reduces roughly.
base::Result<os::Image> reduced(os::Image image, int side, d2d::ImagingFactory& imaging) {
    // Each dimension is capped on its own: with a side of 1000, an image of 2000 by 800 becomes
    // 1000 by 800. One that is small enough both ways is returned as it is, never enlarged.
    os::PhysicalSize size{std::min(image.size.width, side), std::min(image.size.height, side)};
    if (size == image.size)
        return image;
    return imaging.scale(image, size);
}

base::Result<os::Image> decode(std::string_view path, bool encrypted,
                               d2d::ImagingFactory& imaging) {
    if (!encrypted)
        return imaging.decode_file(base::path_from_utf8(path));
    // The pages name the built-in images ".webp"; they are installed as ".png".
    auto installed = base::path_from_utf8(base::replace_all(path, ".webp", ".png"));
    return imaging.decode(TRY(skin::decrypt_file(installed)));
}

base::Result<os::Image> load_image(std::string_view path, bool encrypted,
                                   d2d::ImagingFactory& imaging) {
    return reduced(TRY(decode(path, encrypted, imaging)), kept_side, imaging);
}

} // namespace

SkinImages::SkinImages(const cursor_link::SkinData& skin, d2d::ImagingFactory& imaging,
                       const base::Logger& logger) {
    auto slot = slots_.begin();
    // The order has to match ButtonState, whose values index slots_ in bitmap().
    for (const auto& [role, path] :
         {std::pair{"normal", skin.normal}, {"left", skin.left}, {"right", skin.right}}) {
        // A failure leaves the slot empty and the others still load. With an empty path it is not
        // logged, as the skin then names no such image.
        if (auto image = load_image(path, skin.encrypted, imaging))
            slot->image = std::move(*image);
        else if (!path.empty())
            logger.error("{} bitmap error: {}", role, base::debug_text(image.error()));
        ++slot;
    }
    const auto& normal = slots_.front().image;
    // The top byte is taken as the pixel's alpha, so a single pixel that is not fully transparent
    // is enough.
    has_picture_ =
        normal && std::ranges::any_of(normal->pixels, [](auto pixel) { return pixel >> 24 != 0; });
}

base::Result<> SkinImages::fit(int side, d2d::ImagingFactory& imaging, d2d::RenderTarget& target) {
    if (fitted_side_ == side)
        return {};
    // Forgotten until all slots are done. If one fails midway, the next call builds them all again
    // instead of taking a partial set for finished.
    fitted_side_.reset();
    for (auto& [image, bitmap] : slots_) {
        bitmap.reset();
        // With a side of 0 no bitmap is made, and bitmap() gives null.
        if (image && side > 0)
            bitmap = TRY(target.create_bitmap(TRY(reduced(*image, side, imaging))));
    }
    fitted_side_ = side;
    return {};
}

d2d::Bitmap* SkinImages::bitmap(ButtonState state) const {
    const auto& own = slots_[static_cast<std::size_t>(state)].bitmap;
    return own ? own.get() : slots_.front().bitmap.get();
}

} // namespace overlay
