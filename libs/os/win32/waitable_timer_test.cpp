#include "waitable_timer.h"

#include <gtest/gtest.h>

namespace os::win32 {
namespace {

int attempts = 0;

/// As Windows 10, version 1809, answers for a high-resolution timer: the first timer is refused.
BOOL WINAPI refuse_first(HANDLE timer, const LARGE_INTEGER* due, LONG period,
                         PTIMERAPCROUTINE routine, LPVOID argument, BOOL resume) {
    if (attempts++ == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return SetWaitableTimer(timer, due, period, routine, argument, resume);
}

BOOL WINAPI count(HANDLE timer, const LARGE_INTEGER* due, LONG period, PTIMERAPCROUTINE routine,
                  LPVOID argument, BOOL resume) {
    ++attempts;
    return SetWaitableTimer(timer, due, period, routine, argument, resume);
}

TEST(WaitableTimer, FallsBackToANormalTimerWhenAHighResolutionOneCannotBeSet) {
    auto timer = start_waitable_timer(std::chrono::milliseconds(5), refuse_first);
    ASSERT_TRUE(timer) << timer.error().message;
    EXPECT_EQ(attempts, 2);
    // It ticks, and goes on ticking.
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_EQ(WaitForSingleObject(timer->get(), 10'000), WAIT_OBJECT_0);

    // Once refused, the kind is not asked for again.
    attempts = 0;
    auto later = start_waitable_timer(std::chrono::milliseconds(5), count);
    ASSERT_TRUE(later) << later.error().message;
    EXPECT_EQ(attempts, 1);
}

TEST(WaitableTimer, AZeroPeriodIsSignalledOnce) {
    auto timer = start_waitable_timer(std::chrono::milliseconds(0));
    ASSERT_TRUE(timer) << timer.error().message;
    EXPECT_EQ(WaitForSingleObject(timer->get(), 10'000), WAIT_OBJECT_0);
}

} // namespace
} // namespace os::win32
