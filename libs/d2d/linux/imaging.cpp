/*
 * Decodes image files with gdk-pixbuf and encodes PNG through cairo, behind the ImagingFactory
 * interface. Decoding hands the bytes to a loader and then converts its RGB or RGBA rows to 32-bit
 * pixels with multiplied colours, the layout that cairo reads when encoding.
 */
#include "cairo_support.h"

#include <base/file.h>
#include <d2d/d2d.h>

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace d2d {
namespace {

base::Result<os::Image> image_of(GdkPixbuf* pixbuf) {
    os::Image image =
        TRY(blank_image({gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf)}));
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const std::size_t stride = gdk_pixbuf_get_rowstride(pixbuf);
    auto output = image.pixels.begin();
    for (int row = 0; row < image.size.height; ++row) {
        // Rows may be padded at their end, so each one starts from the stride and not from where
        // the last one stopped.
        const guint8* input = gdk_pixbuf_read_pixels(pixbuf) + row * stride;
        for (int column = 0; column < image.size.width; ++column, input += channels) {
            std::uint32_t alpha = channels == 4 ? input[3] : 255;
            // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 101, where plain
            // division would give 100.
            auto weighted = [&](int channel) { return (input[channel] * alpha + 127) / 255; };
            *output++ = alpha << 24 | weighted(0) << 16 | weighted(1) << 8 | weighted(2);
        }
    }
    return image;
}

class PixbufFactory final : public ImagingFactory {
public:
    base::Result<os::Image> decode(base::BytesView file) override {
        g_autoptr(GdkPixbufLoader) loader = gdk_pixbuf_loader_new();
        g_autoptr(GError) error = nullptr;
        const auto* bytes = reinterpret_cast<const guchar*>(file.data());
        bool is_read = file.empty() || gdk_pixbuf_loader_write(loader, bytes, file.size(), &error);
        // The close comes first in the condition so that it runs after a failed write too. It then
        // gets no error pointer, because a GError that is already set must not be overwritten. A
        // file that breaks off early can fail only here.
        is_read = gdk_pixbuf_loader_close(loader, is_read ? &error : nullptr) && is_read;
        GdkPixbuf* pixbuf = is_read ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
        if (!pixbuf)
            return base::error("{}", error ? error->message : "the file holds no image");
        // The loader owns the pixbuf, so the pixels are copied out before the loader is released
        // on return.
        return image_of(pixbuf);
    }

    base::Result<os::Image> decode_file(const std::filesystem::path& path) override {
        return decode(TRY(base::read_file(path)));
    }

    base::Result<base::Bytes> encode_png(const os::Image& image) override {
        // Must come before view_of, which lets cairo read as many pixels as the size promises.
        TRY(check_image(image));
        // Cairo delivers the file in pieces. An exception must not pass through its C code, hence
        // the noexcept.
        auto append = [](void* file, const unsigned char* bytes, unsigned length) noexcept {
            static_cast<base::Bytes*>(file)->append(reinterpret_cast<const char*>(bytes), length);
            return CAIRO_STATUS_SUCCESS;
        };
        base::Bytes file;
        TRY(check(cairo_surface_write_to_png_stream(view_of(image).get(), append, &file)));
        return file;
    }
};

} // namespace

base::Result<std::unique_ptr<ImagingFactory>> create_wic_factory() {
    return std::make_unique<PixbufFactory>();
}

} // namespace d2d
