#include "device_surface.h"

#include "image.h"

#include <os/win32/native_window.h>

namespace d2d {
namespace {

constexpr float pixel_dpi = 96;
constexpr D2D1_PIXEL_FORMAT pixel_format{DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED};

struct DeviceTexture final : Texture {
    ComPtr<ID2D1Bitmap> bitmap;
    int generation = 0;
};

D2D1_POINT_2F native(Point point) {
    return {point.x, point.y};
}

D2D1::Matrix3x2F native(Placement placement) {
    auto [scale, offset] = placement;
    return {scale.x, 0, 0, scale.y, offset.x, offset.y};
}

/// The window's rectangle without the circle. What lies inside both outlines is left unfilled.
base::Result<ComPtr<ID2D1PathGeometry>> combine_exclude(ID2D1Factory& factory,
                                                        os::PhysicalSize size, Circle hole) {
    ComPtr<ID2D1PathGeometry> path;
    TRY(check(factory.CreatePathGeometry(&path)));
    ComPtr<ID2D1GeometrySink> sink;
    TRY(check(path->Open(&sink)));
    sink->SetFillMode(D2D1_FILL_MODE_ALTERNATE);

    // The outer outline is wide enough for the two never to cross.
    float left = std::min(hole.centre.x - hole.radius * 2, 0.0f) - 1;
    float top = std::min(hole.centre.y - hole.radius * 2, 0.0f) - 1;
    float right = std::max<float>(hole.centre.x + hole.radius * 2, size.width) + 1;
    float bottom = std::max<float>(hole.centre.y + hole.radius * 2, size.height) + 1;
    const D2D1_POINT_2F corners[] = {{right, top}, {right, bottom}, {left, bottom}};
    sink->BeginFigure({left, top}, D2D1_FIGURE_BEGIN_FILLED);
    sink->AddLines(corners, std::size(corners));
    sink->EndFigure(D2D1_FIGURE_END_CLOSED);

    if (hole.radius > 0) {
        auto outline = outline_of(hole);
        sink->BeginFigure(native(outline.back().end), D2D1_FIGURE_BEGIN_FILLED);
        for (auto [first, second, end] : outline)
            sink->AddBezier({native(first), native(second), native(end)});
        sink->EndFigure(D2D1_FIGURE_END_CLOSED);
    }
    TRY(check(sink->Close()));
    return path;
}

} // namespace

base::Result<std::unique_ptr<Surface>> Surface::create(os::Window& window) {
    HWND handle = os::win32::native_window(window);
    return os::win32::is_transparent(window) ? create_layered_surface(handle)
                                             : create_opaque_surface(handle);
}

D2D1_RENDER_TARGET_PROPERTIES DeviceSurface::properties(D2D1_RENDER_TARGET_TYPE type) {
    return D2D1::RenderTargetProperties(type, pixel_format, pixel_dpi, pixel_dpi);
}

base::Result<std::shared_ptr<Texture>> DeviceSurface::create_texture(os::Image image) {
    auto texture = std::make_shared<DeviceTexture>();
    texture->image = std::move(image);
    return texture;
}

base::Result<> DeviceSurface::show(const Frame& frame, os::PhysicalRect area) {
    auto attempt = [&]() -> base::Result<> {
        TRY(ensure_target());
        return present(frame, area);
    };
    auto outcome = attempt();
    // A lost device has several codes, depending on the call that meets it first.
    if (!outcome) {
        target_.Reset();
        outcome = attempt();
    }
    return outcome;
}

base::Result<> DeviceSurface::ensure_target() {
    if (!factory_)
        TRY(check(D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, factory_.GetAddressOf())));
    if (!target_) {
        target_ = TRY(create_target(*factory_.Get()));
        ++generation_;
    }
    return {};
}

base::Result<ID2D1Bitmap*> DeviceSurface::bitmap_of(Texture& texture) {
    auto& cached = static_cast<DeviceTexture&>(texture);
    if (cached.generation != generation_) {
        const os::Image& image = texture.image;
        TRY(check(target_->CreateBitmap(D2D1::SizeU(image.size.width, image.size.height),
                                        image.pixels.data(), stride_of(image),
                                        D2D1::BitmapProperties(pixel_format, pixel_dpi, pixel_dpi),
                                        cached.bitmap.ReleaseAndGetAddressOf())));
        cached.generation = generation_;
    }
    return cached.bitmap.Get();
}

base::Result<> DeviceSurface::draw(const Frame& frame, os::PhysicalSize size,
                                   os::PhysicalPoint origin) {
    target_->BeginDraw();
    auto drawn = draw_layers(frame, size, origin);
    TRY(check(target_->EndDraw()));
    return drawn;
}

base::Result<> DeviceSurface::draw_layers(const Frame& frame, os::PhysicalSize size,
                                          os::PhysicalPoint origin) {
    const auto shift = D2D1::Matrix3x2F::Translation(-origin.x, -origin.y);
    target_->Clear(D2D1_COLOR_F{0, 0, 0, 0});

    if (const auto& picture = frame.picture) {
        auto [width, height] = picture->texture->image.size;
        target_->SetTransform(native(placement_of(*picture, size)) * shift);
        target_->DrawBitmap(TRY(bitmap_of(*picture->texture)), D2D1::RectF(0, 0, width, height),
                            picture->opacity, D2D1_BITMAP_INTERPOLATION_MODE_LINEAR);
    }

    target_->SetTransform(shift);
    if (const auto& lens = frame.lens) {
        ComPtr<ID2D1BitmapBrush> brush;
        TRY(check(target_->CreateBitmapBrush(
            TRY(bitmap_of(*lens->picture.texture)), D2D1::BitmapBrushProperties(),
            D2D1::BrushProperties(1, native(placement_of(lens->picture, size))), &brush)));
        auto [centre, radius] = lens->circle;
        target_->FillEllipse(D2D1::Ellipse(native(centre), radius, radius), brush.Get());
    }
    if (const auto& veil = frame.veil) {
        ComPtr<ID2D1SolidColorBrush> brush;
        TRY(check(target_->CreateSolidColorBrush(D2D1_COLOR_F{0, 0, 0, veil->alpha}, &brush)));
        auto path = TRY(combine_exclude(*factory_.Get(), size, veil->hole));
        target_->FillGeometry(path.Get(), brush.Get());
    }
    return {};
}

} // namespace d2d
