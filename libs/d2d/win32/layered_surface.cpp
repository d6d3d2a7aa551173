#include "device_surface.h"

namespace d2d {
namespace {

using os::win32::last_error;
using os::win32::Unique;

/// A see-through window: drawn into a bitmap in memory, of which the system keeps its own copy.
class LayeredSurface final : public DeviceSurface {
public:
    LayeredSurface(HWND window, Unique<HDC, DeleteDC> context)
        : window_(window), context_(std::move(context)) {}

    base::Result<> set_size(os::PhysicalSize size) override {
        auto format = os::win32::bitmap_format(size);
        void* pixels = nullptr;
        Unique<HBITMAP, DeleteObject> bitmap(
            CreateDIBSection(context_.get(), &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
        if (!bitmap || !SelectObject(context_.get(), bitmap.get()))
            return last_error();
        bitmap_ = std::move(bitmap);
        size_ = size;
        return {};
    }

private:
    // In software: the pixels have to end up in memory, and reading them back from a graphics
    // card costs more than drawing the few that change.
    base::Result<ComPtr<ID2D1RenderTarget>> create_target(ID2D1Factory& factory) override {
        auto description = properties(D2D1_RENDER_TARGET_TYPE_SOFTWARE);
        TRY(check(factory.CreateDCRenderTarget(&description, target_.ReleaseAndGetAddressOf())));
        return ComPtr<ID2D1RenderTarget>(target_.Get());
    }

    base::Result<> present(const Frame& frame, os::PhysicalRect area) override {
        const RECT changed{area.x, area.y, area.right(), area.bottom()};
        TRY(check(target_->BindDC(context_.get(), &changed)));
        TRY(draw(frame, size_, area.origin()));

        const SIZE size{size_.width, size_.height};
        const POINT origin{};
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        UPDATELAYEREDWINDOWINFO update{};
        update.cbSize = sizeof(update);
        update.psize = &size;
        update.hdcSrc = context_.get();
        update.pptSrc = &origin;
        update.pblend = &blend;
        update.dwFlags = ULW_ALPHA;
        update.prcDirty = area.size() == size_ ? nullptr : &changed;
        if (!UpdateLayeredWindowIndirect(window_, &update))
            return last_error();
        return {};
    }

    HWND window_;
    os::PhysicalSize size_;
    // A bitmap can be deleted only after the context that has selected it.
    Unique<HBITMAP, DeleteObject> bitmap_;
    Unique<HDC, DeleteDC> context_;
    ComPtr<ID2D1DCRenderTarget> target_;
};

} // namespace

base::Result<std::unique_ptr<Surface>> create_layered_surface(HWND window) {
    Unique<HDC, DeleteDC> context(CreateCompatibleDC(nullptr));
    if (!context)
        return last_error();
    return std::make_unique<LayeredSurface>(window, std::move(context));
}

} // namespace d2d
