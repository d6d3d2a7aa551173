#include "fields.h"

#include <vector>

namespace cursor_link {
namespace {

constexpr std::array<std::string_view, std::variant_size_v<Action>> action_names{
    "Init",
    "ChangeSkin",
    "ChangeSize",
    "ChangeOpacity",
    "ChangePosition",
    "ChangeAlwaysVisible",
    "ChangeThreeTap",
    "ChangeSystemCursorVisible",
    "ChangeContentProtected",
    "ChangeClickEffect",
    "ToggleVisible",
};

std::string text_of(bool value) {
    return value ? "true" : "false";
}

std::string text_of(double value) {
    return base::debug_text(value);
}

std::string text_of(const std::string& text) {
    return base::quoted(text);
}

std::string text_of(const std::optional<SkinData>& skin) {
    return debug_text(skin);
}

} // namespace

std::string debug_text(const SkinData& skin) {
    std::vector<std::string> fields;
    for_each_field(skin, [&](std::size_t index, const auto& field) {
        fields.push_back(fmt::format("{}: {}", skin_field_names[index], text_of(field)));
    });
    return fmt::format("SkinData {{ {} }}", fmt::join(fields, ", "));
}

std::string debug_text(const std::optional<SkinData>& skin) {
    return skin ? fmt::format("Some({})", debug_text(*skin)) : "None";
}

std::string debug_text(const Action& action) {
    std::vector<std::string> payload;
    auto add = [&](std::size_t, const auto& field) { payload.push_back(text_of(field)); };
    std::visit([&](const auto& message) { for_each_field(message, add); }, action);

    auto name = action_names[action.index()];
    return payload.empty() ? std::string(name)
                           : fmt::format("{}({})", name, fmt::join(payload, ", "));
}

} // namespace cursor_link
