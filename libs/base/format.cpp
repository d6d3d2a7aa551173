/*
 * Turns numbers, quoted text and the local time into strings. The number functions share one
 * template, which keeps float and double apart: 344.8f gives 344.8, but widened to double it would
 * give 344.79998779296875.
 */
#include <base/format.h>

#include <fmt/chrono.h>

#include <array>
#include <charconv>
#include <cmath>
#include <ctime>

namespace base {
namespace {

template <typename Number>
std::string shortest_decimal(Number value) {
    if (std::isnan(value))
        return "NaN";
    std::array<char, 400> buffer{}; // The longest double has 326 characters without an exponent.
    auto end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr;
    return {buffer.begin(), end};
}

template <typename Number>
std::string with_fraction(Number value) {
    // Infinity equals its own truncation, so without the finite check it would become "inf.0".
    return shortest_decimal(value) +
           (std::isfinite(value) && value == std::trunc(value) ? ".0" : "");
}

} // namespace

std::string display_text(double value) {
    return shortest_decimal(value);
}

std::string display_text(float value) {
    return shortest_decimal(value);
}

std::string debug_text(double value) {
    return with_fraction(value);
}

std::string debug_text(float value) {
    return with_fraction(value);
}

std::string quoted(std::string_view text) {
    using namespace std::string_view_literals;
    // Both strings must keep the same order: a newline is at index 2, where the letters have n.
    // The sv suffix keeps the final NUL in the set.
    constexpr auto escaped = "\"\\\n\r\t\0"sv;
    constexpr auto letters = "\"\\nrt0"sv;

    std::string result = "\"";
    for (char character : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters.
        auto byte = static_cast<unsigned char>(character);
        if (auto index = escaped.find(character); index != std::string_view::npos)
            result += {'\\', letters[index]};
        else if (byte < 0x20 || byte == 0x7f)
            result += fmt::format("\\u{{{:x}}}", byte);
        else
            result += character;
    }
    return result + '"';
}

std::string local_time_format(const char* pattern) {
    std::tm now = fmt::localtime(std::time(nullptr));
    std::array<char, 128> buffer{};
    return {buffer.data(), std::strftime(buffer.data(), buffer.size(), pattern, &now)};
}

} // namespace base
