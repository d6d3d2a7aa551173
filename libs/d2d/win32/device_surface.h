#pragma once

#include "surface.h"

#include <os/win32/support.h>

#include <d2d1.h>

namespace d2d {

using os::win32::check;
using os::win32::ComPtr;

/// Draws frames with Direct2D. It makes its target when it needs one, and again after the display
/// device has been lost; how the pixels reach the window is up to the derived class.
class DeviceSurface : public Surface {
public:
    base::Result<std::shared_ptr<Texture>> create_texture(os::Image image) final;
    base::Result<> show(const Frame& frame, os::PhysicalRect area) final;

protected:
    /// Premultiplied colours, and one unit to a pixel on every monitor.
    static D2D1_RENDER_TARGET_PROPERTIES properties(D2D1_RENDER_TARGET_TYPE type);

    virtual base::Result<ComPtr<ID2D1RenderTarget>> create_target(ID2D1Factory& factory) = 0;
    virtual base::Result<> present(const Frame& frame, os::PhysicalRect area) = 0;

    /// Draws the frame of a window of `size`, so that `origin` is the target's first pixel.
    base::Result<> draw(const Frame& frame, os::PhysicalSize size, os::PhysicalPoint origin);

private:
    base::Result<> ensure_target();
    base::Result<ID2D1Bitmap*> bitmap_of(Texture& texture);
    base::Result<> draw_layers(const Frame& frame, os::PhysicalSize size, os::PhysicalPoint origin);

    ComPtr<ID2D1Factory> factory_;
    ComPtr<ID2D1RenderTarget> target_;
    /// Counts the targets made so far. A bitmap serves only the target that made it.
    int generation_ = 0;
};

base::Result<std::unique_ptr<Surface>> create_layered_surface(HWND window);
base::Result<std::unique_ptr<Surface>> create_opaque_surface(HWND window);

} // namespace d2d
