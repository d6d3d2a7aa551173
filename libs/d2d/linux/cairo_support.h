/*
 * Gives cairo's contexts and surfaces owners that release them, turns its status codes into
 * results, and lets it read an image's pixels without a copy.
 */
#pragma once

#include "image.h"

#include <cairo.h>

#include <memory>

namespace d2d {

struct CairoReleaser {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

using CairoContext = std::unique_ptr<cairo_t, CairoReleaser>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoReleaser>;

inline base::Result<> check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS)
        return base::error("{}", cairo_status_to_string(status));
    return {};
}

/// Reads the image in place; nothing may be drawn on it.
inline CairoSurface view_of(const os::Image& image) {
    // Cairo asks for a mutable pointer even to read. It does not own these pixels, so the image
    // must outlive the surface.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
    return CairoSurface(cairo_image_surface_create_for_data(
        bytes, CAIRO_FORMAT_ARGB32, image.size.width, image.size.height, stride_of(image)));
}

} // namespace d2d
