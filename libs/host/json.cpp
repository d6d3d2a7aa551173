/*
 * Parses and prints JSON for the rest of the library, reporting bad input through a discarded
 * value or an error result.
 */
#include <host/json.h>

namespace host {

Json parse_json(std::string_view text) {
    constexpr int deepest = 128;
    bool too_deep = false;
    auto watch_depth = [&](int depth, Json::parse_event_t, Json&) {
        // Returning false only drops the current piece while the parser goes on, so the flag is
        // what turns the whole text into a discarded value. The limit also bounds the recursion of
        // debug_text().
        too_deep |= depth > deepest;
        return !too_deep;
    };
    auto value = Json::parse(text, watch_depth, false);
    return too_deep ? Json(Json::value_t::discarded) : value;
}

std::string json_text(const Json& value, int indent) {
    // Invalid UTF-8 in a string is replaced here; the default handler would throw.
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string debug_text(const Json& value) {
    if (value.is_null())
        return "Null";
    if (value.is_primitive()) {
        auto kind = value.is_boolean() ? "Bool" : value.is_number() ? "Number" : "String";
        return fmt::format("{}({})", kind, json_text(value));
    }
    std::vector<std::string> parts;
    // Recurses into each member: [1, null] becomes Array [Number(1), Null].
    for (const auto& [key, member] : value.items())
        parts.push_back((value.is_object() ? base::quoted(key) + ": " : "") + debug_text(member));
    if (value.is_object())
        return fmt::format("Object {{{}}}", fmt::join(parts, ", "));
    return fmt::format("Array [{}]", fmt::join(parts, ", "));
}

tl::unexpected<base::Error> wrong_type(const Json& found, std::string_view expected) {
    return base::error("invalid type: {}, expected {}", found.type_name(), expected);
}

} // namespace host
