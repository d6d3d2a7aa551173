#pragma once

#include <chrono>
#include <cstdint>

namespace os {

/// When an event happened, from its stamp and what its clock reads now: milliseconds of a system
/// clock that wraps at 32 bits. A stamp that is ahead of the clock, or a minute or more behind it,
/// is not trusted, and the event is taken to be happening now.
inline std::chrono::steady_clock::time_point moment_of(std::uint32_t stamp, std::uint32_t clock_now,
                                                       std::chrono::steady_clock::time_point now) {
    std::chrono::milliseconds age(static_cast<std::uint32_t>(clock_now - stamp));
    return age < std::chrono::minutes(1) ? now - age : now;
}

} // namespace os
