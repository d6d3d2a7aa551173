#pragma once

#include <base/result.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Strict reading of JSON: no text becomes a number, and no number a bool.
namespace host {

using Json = nlohmann::json;

/// A discarded value for a text that is no JSON, or is nested too deeply to be copied safely.
Json parse_json(std::string_view text);

template <typename T>
Json or_null(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

/// The JSON text of `value`, compact unless an indent is given.
std::string json_text(const Json& value, int indent = -1);

/// For log lines: `Object {"x": Number(12.0)}`.
std::string debug_text(const Json& value);

tl::unexpected<base::Error> wrong_type(const Json& found, std::string_view expected);

template <typename T, template <typename...> typename Template>
constexpr bool is_a = false;
template <template <typename...> typename Template, typename... Arguments>
constexpr bool is_a<Template<Arguments...>, Template> = true;

/// Reads a bool, a number, a text, an optional, a list, or a record that has `from_value`.
template <typename T>
base::Result<T> read_json(const Json& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean())
            return wrong_type(value, "a boolean");
        return value.get<bool>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number())
            return wrong_type(value, "a number");
        return value.get<T>();
    } else if constexpr (std::is_unsigned_v<T>) {
        if (!value.is_number_unsigned())
            return wrong_type(value, "a whole number");
        return value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string())
            return wrong_type(value, "a string");
        return value.get<std::string>();
    } else if constexpr (is_a<T, std::optional>) {
        if (value.is_null())
            return T{};
        return T{TRY(read_json<typename T::value_type>(value))};
    } else if constexpr (is_a<T, std::vector>) {
        if (!value.is_array())
            return wrong_type(value, "a sequence");
        T elements;
        for (const Json& element : value)
            elements.push_back(TRY(read_json<typename T::value_type>(element)));
        return elements;
    } else {
        return T::from_value(value);
    }
}

enum class Presence { Required, Defaulted };

template <typename Record, typename Value>
struct Field {
    const char* key;
    Value Record::*member;
    Presence presence = Presence::Required;
};
template <typename Record, typename Value, typename... Rest>
Field(const char*, Value Record::*, Rest...) -> Field<Record, Value>;

/// Reads a record from an object by key, or from an array by position. Unknown keys are ignored,
/// and a missing key of an optional reads as none.
template <typename Record, typename... Values>
base::Result<Record> read_record(const Json& value, std::string_view name,
                                 Field<Record, Values>... fields) {
    constexpr std::size_t count = sizeof...(fields);
    if (!value.is_structured())
        return wrong_type(value, fmt::format("struct {}", name));

    Record record{};
    std::size_t position = 0;
    auto read_field = [&]<typename Value>(Field<Record, Value> field) -> base::Result<> {
        auto index = position++;
        if (value.is_array() ? index < value.size() : value.contains(field.key)) {
            const Json& found = value.is_array() ? value.at(index) : value.at(field.key);
            record.*field.member = TRY(read_json<Value>(found));
        } else if (field.presence == Presence::Required && value.is_array()) {
            return base::error("invalid length {}, expected struct {} with {} element{}",
                               value.size(), name, count, count == 1 ? "" : "s");
        } else if (field.presence == Presence::Required && !is_a<Value, std::optional>) {
            return base::error("missing field `{}`", field.key);
        }
        return {};
    };
    base::Result<> outcome;
    if (!((outcome = read_field(fields)) && ...))
        return tl::unexpected(outcome.error());
    if (value.is_array() && value.size() > count)
        return base::error("invalid length {}, expected fewer elements in array", value.size());
    return record;
}

} // namespace host
