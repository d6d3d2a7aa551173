/*
 * Checks image sizes and scales images by averaging. Scaling weighs each old row and column by how
 * much of it a new pixel covers: the covered rows are first summed into one line of floats, then
 * the columns of that line into pixels. Sizes are checked before memory is taken for them.
 */
#include "image.h"

#include <d2d/d2d.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace d2d {
namespace {

constexpr int longest_side = 16384;
constexpr int channels = 4;

std::size_t pixel_count(os::PhysicalSize size) {
    // Widening the first factor keeps the product from being formed as an int.
    return static_cast<std::size_t>(size.width) * size.height;
}

struct Share {
    int index;
    float weight;
};

/// For each new row or column, the old ones that it covers. It is never taken as narrower than an
/// old one, which makes an enlargement linear.
std::vector<std::vector<Share>> shares_along(int old_length, int new_length) {
    // Old pixels per new one. From 2 to 4 it is 0.5, but the reach stays at half an old pixel, so
    // new pixel 1, centred at 0.75, covers 0.25 to 1.25 and takes 0.75 of old pixel 0 and 0.25 of
    // old pixel 1.
    const double ratio = static_cast<double>(old_length) / new_length;
    const double reach = std::max(ratio, 1.0) / 2;
    std::vector<std::vector<Share>> shares(new_length);
    for (int position = 0; position < new_length; ++position) {
        double centre = (position + 0.5) * ratio;
        // At the image's edges the span is cut short. Dividing by what is left of it below keeps
        // the weights adding up to 1, so the borders do not darken.
        double start = std::max(centre - reach, 0.0);
        double end = std::min<double>(centre + reach, old_length);
        for (int index = static_cast<int>(start); index < end; ++index) {
            double covered = std::min(end, index + 1.0) - std::max<double>(start, index);
            shares[position].push_back({index, static_cast<float>(covered / (end - start))});
        }
    }
    return shares;
}

} // namespace

base::Result<> check_size(os::PhysicalSize size) {
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > longest_side)
        return base::error("cannot draw {} by {} pixels", size.width, size.height);
    return {};
}

base::Result<os::Image> blank_image(os::PhysicalSize size) {
    TRY(check_size(size));
    // The vector fills itself with zeros, which are transparent pixels.
    return os::Image{size, std::vector<std::uint32_t>(pixel_count(size))};
}

base::Result<> check_image(const os::Image& image) {
    TRY(check_size(image.size));
    // Later code finds its pixels by the size alone, so a shorter vector would be read past its
    // end.
    if (image.pixels.size() != pixel_count(image.size))
        return base::error("the image's pixels do not match its size");
    return {};
}

// The systems' own scalers skip pixels in a large reduction, or cannot be told not to.
base::Result<os::Image> ImagingFactory::scale(const os::Image& image, os::PhysicalSize size) {
    TRY(check_image(image));
    // This also checks the new size, before shares_along divides by it.
    os::Image scaled = TRY(blank_image(size));
    const auto* input = reinterpret_cast<const std::uint8_t*>(image.pixels.data());
    auto* output = reinterpret_cast<std::uint8_t*>(scaled.pixels.data());

    const auto columns = shares_along(image.size.width, size.width);
    // One float for each byte of an old row, so the line's length is also the distance in bytes
    // between rows.
    std::vector<float> line(stride_of(image));
    for (const auto& rows : shares_along(image.size.height, size.height)) {
        std::ranges::fill(line, 0.0f);
        for (auto [row, weight] : rows) {
            const auto* bytes = input + row * line.size();
            for (std::size_t index = 0; index < line.size(); ++index)
                line[index] += weight * bytes[index];
        }
        // The four channels are averaged alike, alpha included, which suits colours that are
        // already multiplied by their alpha.
        for (const auto& covered : columns) {
            std::array<float, channels> pixel{};
            for (auto [column, weight] : covered)
                for (int channel = 0; channel < channels; ++channel)
                    pixel[channel] += weight * line[column * channels + channel];
            // The weights add up to 1, so values stay within a byte's range, and the added half
            // turns the cast's truncation into rounding.
            for (float value : pixel)
                *output++ = static_cast<std::uint8_t>(value + 0.5f);
        }
    }
    return scaled;
}

} // namespace d2d
