#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>

namespace os::win32 {

/// The longest gap between a key's press and its first repeat, or between two repeats, that the
/// user's settings allow, with room to spare: a press that comes later is a new one. Filter Keys
/// may slow the repeats down to one every two seconds.
inline std::chrono::milliseconds longest_repeat_gap(const FILTERKEYS& filter) {
    constexpr std::chrono::milliseconds usual{1500};
    constexpr std::chrono::milliseconds margin{500};
    if (!(filter.dwFlags & FKF_FILTERKEYSON))
        return usual;
    return std::max({usual, std::chrono::milliseconds(filter.iDelayMSec),
                     std::chrono::milliseconds(filter.iRepeatMSec)}) +
           margin;
}

} // namespace os::win32
