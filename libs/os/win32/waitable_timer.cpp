#include "waitable_timer.h"

#include <base/log.h>

#include <atomic>

namespace os::win32 {
namespace {

constexpr base::Logger logger{"os::timer"};

constexpr DWORD high_resolution = 0x2; // Unknown before Windows 10, version 1803.

/// Windows 10, version 1809, makes a high-resolution timer and then refuses to set it.
std::atomic<bool> is_high_resolution_usable = true;

} // namespace

base::Result<UniqueHandle> start_waitable_timer(std::chrono::milliseconds period,
                                                SetWaitableTimerFunction set) {
    // Negative is relative. Zero would be the absolute time 0, which not every kind takes.
    LARGE_INTEGER due{.QuadPart = period.count() > 0 ? period.count() * -10'000 : -1};
    auto start = [&](DWORD flags) -> base::Result<UniqueHandle> {
        UniqueHandle timer(CreateWaitableTimerExW(nullptr, nullptr, flags, TIMER_ALL_ACCESS));
        if (!timer ||
            !set(timer.get(), &due, static_cast<LONG>(period.count()), nullptr, nullptr, FALSE))
            return last_error();
        return timer;
    };
    if (is_high_resolution_usable) {
        auto timer = start(high_resolution);
        if (timer)
            return timer;
        if (is_high_resolution_usable.exchange(false))
            logger.warn("A high-resolution timer cannot be set, so timers are normal ones: {}",
                        base::debug_text(timer.error()));
    }
    return start(0);
}

} // namespace os::win32
