#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace base {

/// The shortest decimal that reads back as `value`, without an exponent: 344.8, 300, NaN, inf.
std::string display_text(double value);
std::string display_text(float value);

/// The same with at least one digit after the point: 344.8, 300.0.
std::string debug_text(double value);
std::string debug_text(float value);

/// `text` between double quotes, with backslashes, quotes and control characters escaped.
std::string quoted(std::string_view text);

/// The local time now, formatted with a `strftime` pattern.
std::string local_time_format(const char* pattern);

} // namespace base
