#pragma once

#include <base/result.h>
#include <base/text.h>
#include <os/image.h>
#include <os/window.h>

#include <filesystem>
#include <memory>

// One unit is one physical pixel of the window. Every drawing call is one whole frame, shown when
// the call returns. A lost display device is made anew without the caller's help.
namespace d2d {

/// Reads and writes image files. Any thread may make one, and then uses it alone.
class ImagingFactory {
public:
    virtual ~ImagingFactory() = default;

    /// The first frame of an image file in any format that the system knows.
    virtual base::Result<os::Image> decode(base::BytesView file) = 0;
    virtual base::Result<os::Image> decode_file(const std::filesystem::path& path) = 0;
    /// Smooth at any reduction.
    base::Result<os::Image> scale(const os::Image& image, os::PhysicalSize size);
    virtual base::Result<base::Bytes> encode_png(const os::Image& image) = 0;
};

base::Result<std::unique_ptr<ImagingFactory>> create_wic_factory();

struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool operator==(const Rect&) const = default;
};

struct Mirror {
    bool horizontal = false;
    bool vertical = false;
    bool operator==(const Mirror&) const = default;
};

/// An image made ready for the one target that created it.
class Bitmap {
public:
    virtual ~Bitmap() = default;
};

/// Paints a drawn window, see-through if the window is. The last frame stays when the window is
/// hidden, covered or shown. For the UI thread; destroy it before its window.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    /// The last frame is drawn again at the new size.
    virtual base::Result<> resize(os::PhysicalSize size) = 0;
    virtual base::Result<std::unique_ptr<Bitmap>> create_bitmap(os::Image image) = 0;

    virtual base::Result<> clear_target() = 0;
    /// The whole bitmap, stretched over the whole target.
    virtual base::Result<> draw_bitmap(Bitmap& bitmap, float opacity, Mirror mirror) = 0;
    /// The `source` part of the bitmap, stretched over the whole target.
    virtual base::Result<> draw_bitmap_region(Bitmap& bitmap, Rect source) = 0;
    /// Black at `alpha` everywhere but in the circle.
    virtual base::Result<> draw_spotlight_mask(Point centre, float radius, float alpha) = 0;
    /// The whole bitmap, and inside the circle what `draw_bitmap_region` would show there.
    virtual base::Result<> draw_lens(Bitmap& bitmap, Point centre, Rect source, float radius) = 0;
};

/// A target of the window's present size, cleared.
base::Result<std::unique_ptr<RenderTarget>> create_render_target(os::Window& window);

} // namespace d2d
