#pragma once

#include <base/log.h>
#include <cursor_link/skin_data.h>
#include <d2d/d2d.h>

#include <array>
#include <optional>

namespace overlay {

/// Which image of a skin the mouse buttons ask for.
enum class ButtonState { Normal, Left, Right };

/// The three images of one skin, each ready to be drawn at once.
class SkinImages {
public:
    SkinImages() = default;

    /// An image that cannot be loaded is logged and left out.
    SkinImages(const cursor_link::SkinData& skin, d2d::ImagingFactory& imaging,
               const base::Logger& logger);

    /// Makes the bitmaps for a window of that side, unless they are at hand.
    base::Result<> fit(int side, d2d::ImagingFactory& imaging, d2d::RenderTarget& target);

    /// The normal image stands in for a missing one. Null when that is missing too.
    d2d::Bitmap* bitmap(ButtonState state) const;

    /// Whether there is a normal image, and something to see in it.
    bool has_picture() const { return has_picture_; }

private:
    struct Slot {
        std::optional<os::Image> image;
        std::unique_ptr<d2d::Bitmap> bitmap;
    };

    std::array<Slot, 3> slots_;
    std::optional<int> fitted_side_;
    bool has_picture_ = false;
};

} // namespace overlay
