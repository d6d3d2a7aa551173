#pragma once

#include <base/result.h>

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace cursor_link {

/// One pointer skin. Nothing in it is validated; the order of the fields is their order on the
/// pipe.
struct SkinData {
    bool encrypted = false;
    /// Full paths of the images for no button, the left button and the right button.
    std::string normal{};
    std::string left{};
    std::string right{};
    /// The hotspot, in pixels of the images.
    double offset_x = 0;
    double offset_y = 0;
    /// The side of the square images.
    double size = 0;

    /// Reads an object with all seven fields, or an array of them in order.
    static base::Result<SkinData> from_value(const nlohmann::json& value);

    bool operator==(const SkinData&) const = default;
};

/// `SkinData { encrypted: true, normal: "a.png", ... }`
std::string debug_text(const SkinData& skin);

} // namespace cursor_link
