#include "fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace cursor_link {
namespace {

using nlohmann::json;

std::string describe(const json& value) {
    if (value.is_null())
        return "null";
    if (value.is_boolean())
        return fmt::format("boolean `{}`", value.dump());
    if (value.is_number_integer())
        return fmt::format("integer `{}`", value.dump());
    if (value.is_number())
        return fmt::format("floating point `{}`", base::debug_text(value.get<double>()));
    if (value.is_string())
        return "string " + base::quoted(value.get<std::string>());
    return value.is_array() ? "sequence" : "map";
}

tl::unexpected<base::Error> invalid_type(const json& found, std::string_view expected) {
    return base::error("invalid type: {}, expected {}", describe(found), expected);
}

template <typename Field>
base::Result<> read(const json& value, Field& field) {
    if (std::is_same_v<Field, bool> && !value.is_boolean())
        return invalid_type(value, "a boolean");
    if (std::is_same_v<Field, std::string> && !value.is_string())
        return invalid_type(value, "a string");
    if (std::is_same_v<Field, double> && !value.is_number())
        return invalid_type(value, "f64");
    value.get_to(field);
    return {};
}

base::Result<> read_field(SkinData& skin, std::size_t wanted, const json& value) {
    base::Result<> result;
    for_each_field(skin, [&](std::size_t index, auto& field) {
        if (index == wanted)
            result = read(value, field);
    });
    return result;
}

base::Result<SkinData> from_object(const json& object) {
    SkinData skin;
    for (const auto& [key, value] : object.items()) {
        if (auto name = std::ranges::find(skin_field_names, key); name != skin_field_names.end())
            TRY(read_field(skin, name - skin_field_names.begin(), value));
    }
    for (auto name : skin_field_names) {
        if (!object.contains(name))
            return base::error("missing field `{}`", name);
    }
    return skin;
}

base::Result<SkinData> from_array(const json& array) {
    constexpr auto count = skin_field_names.size();
    SkinData skin;
    for (std::size_t index = 0; index < std::min(count, array.size()); ++index)
        TRY(read_field(skin, index, array[index]));
    if (array.size() < count)
        return base::error("invalid length {}, expected struct SkinData with {} elements",
                           array.size(), count);
    if (array.size() > count)
        return base::error("invalid length {}, expected fewer elements in array", array.size());
    return skin;
}

} // namespace

base::Result<SkinData> SkinData::from_value(const json& value) {
    if (value.is_object())
        return from_object(value);
    if (value.is_array())
        return from_array(value);
    return invalid_type(value, "struct SkinData");
}

} // namespace cursor_link
