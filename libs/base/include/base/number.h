#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace base {

/// `value` cut toward zero and held inside the integer's range; not-a-number gives 0.
template <std::integral Integer = int>
Integer truncated(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<Integer>(value);
}

/// `value` rounded half away from zero, with the limits of `truncated`.
inline int rounded(double value) {
    return truncated(std::round(value));
}

} // namespace base
