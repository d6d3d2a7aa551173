#pragma once

#include <base/result.h>

#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 everywhere above the backends.
namespace base {

/// The contents of a file or a message, which need not be text.
using Bytes = std::string;
using BytesView = std::string_view;

/// The parts between the separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);
std::string_view trimmed(std::string_view text);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
/// Lowers the ASCII letters only.
std::string lower_case(std::string_view text);

/// Nothing unless `text` is decimal digits only, of a number that fits.
std::optional<std::uint64_t> whole_number(std::string_view text);

bool is_valid_utf8(BytesView bytes);
/// `bytes` with U+FFFD in place of everything that is not UTF-8.
std::string lossy_utf8(BytesView bytes);

/// An escape that is not followed by two hexadecimal digits stays as it is.
Bytes percent_decoded(std::string_view text);
Result<Bytes> hex_decoded(std::string_view text);
std::string base64_encoded(BytesView bytes);
Result<Bytes> base64_decoded(std::string_view text);

} // namespace base
