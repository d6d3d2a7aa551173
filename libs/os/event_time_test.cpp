#include "event_time.h"

#include <gtest/gtest.h>

namespace os {

TEST(EventTime, CountsBackFromNowAcrossTheClocksWrap) {
    const std::chrono::steady_clock::time_point now(std::chrono::hours(100));
    const struct {
        std::uint32_t stamp;
        std::uint32_t clock_now;
        std::int64_t age;
    } cases[] = {
        {1'000, 1'000, 0},
        {1'000, 1'250, 250},
        {0xFFFF'FF00, 0x0000'0010, 272},
        {0xFFFF'FFFF, 0, 1},
        {1'000, 60'999, 59'999},
        // Too old, or ahead of the clock: now.
        {1'000, 61'000, 0},
        {1'010, 1'000, 0},
        {0x0000'0010, 0xFFFF'FF00, 0},
    };
    for (const auto& [stamp, clock_now, age] : cases) {
        auto moment = moment_of(stamp, clock_now, now);
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(now - moment).count(), age)
            << stamp << " at " << clock_now;
    }
}

} // namespace os
