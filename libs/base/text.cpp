#include <base/text.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace base {
namespace {

constexpr std::string_view base64_digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr auto base64_values = [] {
    std::array<int, 256> values{};
    values.fill(-1);
    for (int value = 0; char digit : base64_digits)
        values[static_cast<unsigned char>(digit)] = value++;
    return values;
}();

std::optional<char> hex_byte(std::string_view digits) {
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 2 || std::from_chars(digits.data(), end, value, 16).ptr != end)
        return std::nullopt;
    return static_cast<char>(value);
}

/// The length of the well-formed character at the start of `bytes`, or 0.
std::size_t character_length(BytesView bytes) {
    auto lead = static_cast<unsigned char>(bytes.front());
    if (lead < 0x80)
        return 1;
    std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
    if (lead < 0xc0 || lead > 0xf4 || bytes.size() < length)
        return 0;
    char32_t code = lead & (0x7fu >> length);
    for (unsigned char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80)
            return 0;
        code = code << 6 | (byte & 0x3fu);
    }
    constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    bool is_surrogate = code >= 0xd800 && code <= 0xdfff;
    return code < smallest[length] || code > 0x10ffff || is_surrogate ? 0 : length;
}

} // namespace

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string lower_case(std::string_view text) {
    std::string result(text);
    for (char& character : result) {
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    }
    return result;
}

std::optional<std::uint64_t> whole_number(std::string_view text) {
    std::uint64_t number = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

bool is_valid_utf8(BytesView bytes) {
    while (!bytes.empty()) {
        auto length = character_length(bytes);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

std::string lossy_utf8(BytesView bytes) {
    std::string result;
    while (!bytes.empty()) {
        auto length = character_length(bytes);
        result += length == 0 ? "\uFFFD" : bytes.substr(0, length);
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return result;
}

Bytes percent_decoded(std::string_view text) {
    Bytes result;
    while (!text.empty()) {
        auto byte = text.front() == '%' ? hex_byte(text.substr(1, 2)) : std::nullopt;
        result += byte.value_or(text.front());
        text.remove_prefix(byte ? 3 : 1);
    }
    return result;
}

Result<Bytes> hex_decoded(std::string_view text) {
    Bytes result;
    for (std::size_t at = 0; at < text.size(); at += 2) {
        auto byte = hex_byte(text.substr(at, 2));
        if (!byte)
            return error("not pairs of hexadecimal digits");
        result += *byte;
    }
    return result;
}

std::string base64_encoded(BytesView bytes) {
    std::string result;
    result.reserve(bytes.size() / 3 * 4 + 4);
    unsigned pending = 0;
    int bits = 0;
    for (unsigned char byte : bytes) {
        pending = pending << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6)
            result += base64_digits[pending >> (bits - 6) & 0x3f];
    }
    if (bits > 0)
        result += base64_digits[pending << (6 - bits) & 0x3f];
    return result.append((4 - result.size() % 4) % 4, '=');
}

Result<Bytes> base64_decoded(std::string_view text) {
    auto digits = text.substr(0, text.find_last_not_of('=') + 1);
    if (text.size() % 4 != 0 || text.size() - digits.size() > 2)
        return error("not Base64: wrong length");
    Bytes result;
    unsigned pending = 0;
    int bits = 0;
    for (unsigned char digit : digits) {
        if (base64_values[digit] < 0)
            return error("not Base64: unexpected character");
        pending = pending << 6 | static_cast<unsigned>(base64_values[digit]);
        if ((bits += 6) >= 8)
            result += static_cast<char>(pending >> (bits -= 8));
    }
    return result;
}

} // namespace base
