#pragma once

#include <cursor_link/action.h>

#include <array>
#include <tuple>
#include <type_traits>

namespace cursor_link {

constexpr std::array<std::string_view, 7> skin_field_names{"encrypted", "normal",   "left", "right",
                                                           "offset_x",  "offset_y", "size"};

/// References to the fields of a message or a skin, in order.
template <typename Record>
auto fields_of(Record& record) {
    using Type = std::remove_const_t<Record>;
    if constexpr (std::is_same_v<Type, SkinData>) {
        auto& [encrypted, normal, left, right, offset_x, offset_y, size] = record;
        return std::tie(encrypted, normal, left, right, offset_x, offset_y, size);
    } else if constexpr (std::is_same_v<Type, Init>) {
        return std::tie(record.skin, record.size, record.opacity, record.position,
                        record.always_visible, record.three_tap, record.system_cursor_visible,
                        record.click_effect);
    } else if constexpr (std::is_empty_v<Type>) {
        return std::tuple();
    } else {
        auto& [only] = record;
        return std::tie(only);
    }
}

/// Calls `visit(index, field)` for each field in order.
void for_each_field(auto& record, auto visit) {
    [[maybe_unused]] std::size_t index = 0;
    std::apply([&](auto&... field) { (visit(index++, field), ...); }, fields_of(record));
}

} // namespace cursor_link
