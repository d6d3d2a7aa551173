/*
 * Turns each drawing call into a Frame and has a Surface redraw only the part that differs from
 * the last one. The drawing methods bring their numbers into range and end in show, which
 * compares, stores and draws the frame. A resize also ends there, with the stored frame. The size
 * must be set before anything is drawn, which create_render_target sees to.
 */
#include "image.h"
#include "surface.h"

#include <algorithm>

namespace d2d {
namespace {

/// A frame shares the texture, so it can be drawn again after its bitmap has gone.
struct SharedBitmap final : Bitmap {
    explicit SharedBitmap(std::shared_ptr<Texture> texture) : texture(std::move(texture)) {}
    std::shared_ptr<Texture> texture;
};

Picture part_of(Bitmap& bitmap, Rect source) {
    // The cast is unchecked: the bitmap must come from create_bitmap below.
    return {static_cast<SharedBitmap&>(bitmap).texture, source};
}

Picture whole(Bitmap& bitmap) {
    Picture picture = part_of(bitmap, {});
    picture.source.right = picture.texture->image.size.width;
    picture.source.bottom = picture.texture->image.size.height;
    return picture;
}

/// Not-a-number gives 0.
float at_least_zero(float value) {
    return value > 0 ? value : 0;
}

float fraction(float value) {
    // Not-a-number is gone before the comparison with 1, so the result lies between 0 and 1: 1.5
    // gives 1 and -2 gives 0.
    return std::min(at_least_zero(value), 1.0f);
}

class FrameTarget final : public RenderTarget {
public:
    explicit FrameTarget(std::unique_ptr<Surface> surface) : surface_(std::move(surface)) {}

    base::Result<> resize(os::PhysicalSize size) override {
        // An empty window still gets a surface of one pixel, since check_size would refuse less.
        size = {std::max(size.width, 1), std::max(size.height, 1)};
        if (size == size_)
            return {};
        TRY(check_size(size));
        // The surface may now lose its contents, so the next show must draw the whole target, even
        // if a step below fails.
        is_shown_ = false;
        TRY(surface_->set_size(size));
        // Set only after the surface has accepted the size, so that a failed resize can be
        // repeated and is not taken for done.
        size_ = size;
        return show(frame_);
    }

    base::Result<std::unique_ptr<Bitmap>> create_bitmap(os::Image image) override {
        TRY(check_image(image));
        return std::make_unique<SharedBitmap>(TRY(surface_->create_texture(std::move(image))));
    }

    base::Result<> clear_target() override { return show({}); }

    base::Result<> draw_bitmap(Bitmap& bitmap, float opacity, Mirror mirror) override {
        Picture picture = whole(bitmap);
        picture.opacity = fraction(opacity);
        picture.mirror = mirror;
        return show({.picture = picture});
    }

    base::Result<> draw_bitmap_region(Bitmap& bitmap, Rect source) override {
        return show({.picture = part_of(bitmap, source)});
    }

    base::Result<> draw_spotlight_mask(Point centre, float radius, float alpha) override {
        return show({.veil = Veil{circle(centre, radius), fraction(alpha)}});
    }

    base::Result<> draw_lens(Bitmap& bitmap, Point centre, Rect source, float radius) override {
        return show({.picture = whole(bitmap),
                     .lens = Lens{circle(centre, radius), part_of(bitmap, source)}});
    }

private:
    /// No larger than it takes to cover the target: the systems' coordinates have limits.
    Circle circle(Point centre, float radius) const {
        // At least the distance to the farthest corner. On 200 by 200 with the centre at 100, 100,
        // a radius of 1e30 becomes 600, while the corners are about 141 away.
        float covering = std::abs(centre.x) + std::abs(centre.y) + size_.width + size_.height;
        return {centre, std::min(at_least_zero(radius), covering)};
    }

    base::Result<> show(Frame frame) {
        // Has to be worked out before frame_ is replaced. After a failure the comparison would
        // mean nothing, so the whole target is drawn.
        auto area =
            is_shown_ ? changed_area(frame_, frame, size_) : os::PhysicalRect::at({}, size_);
        frame_ = std::move(frame);
        // An early return from the surface's failure leaves this false. The frame is kept all the
        // same, and a later resize draws it.
        is_shown_ = false;
        if (area)
            TRY(surface_->show(frame_, *area));
        is_shown_ = true;
        return {};
    }

    std::unique_ptr<Surface> surface_;
    os::PhysicalSize size_;
    Frame frame_;
    /// False after a failure, when nobody knows what the window shows.
    bool is_shown_ = false;
};

} // namespace

base::Result<std::unique_ptr<RenderTarget>> create_render_target(os::Window& window) {
    auto target = std::make_unique<FrameTarget>(TRY(Surface::create(window)));
    // The first resize sets up the surface and draws the empty frame, which clears the window.
    TRY(target->resize(window.bounds().size()));
    return target;
}

} // namespace d2d
