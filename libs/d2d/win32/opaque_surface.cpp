#include "device_surface.h"

#include <base/failure.h>

#include <commctrl.h>

namespace d2d {
namespace {

/// An opaque window: every frame is drawn whole by the graphics card, and again whenever the
/// system asks for it.
class OpaqueSurface final : public DeviceSurface {
public:
    explicit OpaqueSurface(HWND window) : window_(window) {}
    ~OpaqueSurface() override { RemoveWindowSubclass(window_, on_message, 0); }

    base::Result<> answer_paint_requests() {
        if (!SetWindowSubclass(window_, on_message, 0, reinterpret_cast<DWORD_PTR>(this)))
            return base::error("cannot subclass the window");
        return {};
    }

    base::Result<> set_size(os::PhysicalSize size) override {
        size_ = size;
        needs_resize_ = true;
        return {};
    }

private:
    D2D1_SIZE_U pixel_size() const { return D2D1::SizeU(size_.width, size_.height); }

    base::Result<ComPtr<ID2D1RenderTarget>> create_target(ID2D1Factory& factory) override {
        TRY(check(
            factory.CreateHwndRenderTarget(properties(D2D1_RENDER_TARGET_TYPE_DEFAULT),
                                           D2D1::HwndRenderTargetProperties(window_, pixel_size()),
                                           target_.ReleaseAndGetAddressOf())));
        needs_resize_ = false;
        return ComPtr<ID2D1RenderTarget>(target_.Get());
    }

    base::Result<> present(const Frame& frame, os::PhysicalRect) override {
        frame_ = frame;
        bool resized = std::exchange(needs_resize_, false);
        if (resized)
            TRY(check(target_->Resize(pixel_size())));
        // Showing the window brings a paint request.
        if (!IsWindowVisible(window_))
            return {};
        ValidateRect(window_, nullptr);
        TRY(draw(frame_, size_, {}));
        // A frame presented while the window's new size is still on its way to the screen can
        // be shown stretched to the old one; the paint request comes after it has arrived.
        if (resized)
            InvalidateRect(window_, nullptr, FALSE);
        return {};
    }

    static LRESULT CALLBACK on_message(HWND window, UINT message, WPARAM first, LPARAM second,
                                       UINT_PTR, DWORD_PTR data) {
        if (message == WM_ERASEBKGND)
            return TRUE;
        // A paint request would wait for the event loop, with the window blank on the screen.
        if (message == WM_WINDOWPOSCHANGED &&
            reinterpret_cast<WINDOWPOS*>(second)->flags & SWP_SHOWWINDOW)
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        if (message != WM_PAINT)
            return DefSubclassProc(window, message, first, second);

        auto& self = *reinterpret_cast<OpaqueSurface*>(data);
        ValidateRect(window, nullptr);
        std::ignore = base::guarded(
            [&] { base::must(self.show(self.frame_, os::PhysicalRect::at({}, self.size_))); });
        return 0;
    }

    HWND window_;
    os::PhysicalSize size_;
    bool needs_resize_ = false;
    Frame frame_;
    ComPtr<ID2D1HwndRenderTarget> target_;
};

} // namespace

base::Result<std::unique_ptr<Surface>> create_opaque_surface(HWND window) {
    auto surface = std::make_unique<OpaqueSurface>(window);
    TRY(surface->answer_paint_requests());
    return surface;
}

} // namespace d2d
