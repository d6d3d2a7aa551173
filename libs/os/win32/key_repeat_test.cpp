#include "key_repeat.h"

#include <gtest/gtest.h>

namespace os::win32 {
namespace {

TEST(KeyRepeat, FilterKeysLengthensTheGapThatStillCountsAsARepeat) {
    const struct {
        DWORD flags;
        DWORD delay;
        DWORD repeat;
        std::int64_t gap;
    } cases[] = {
        // Switched off, its times do not count, however slow.
        {0, 2'000, 2'000, 1'500},
        {FKF_AVAILABLE, 2'000, 2'000, 1'500},
        {FKF_FILTERKEYSON, 2'000, 500, 2'500},
        {FKF_FILTERKEYSON | FKF_AVAILABLE, 300, 2'000, 2'500},
        {FKF_FILTERKEYSON, 300, 100, 2'000},
    };
    for (const auto& [flags, delay, repeat, gap] : cases) {
        FILTERKEYS filter{sizeof(FILTERKEYS), flags, 0, delay, repeat, 0};
        EXPECT_EQ(longest_repeat_gap(filter).count(), gap)
            << "flags " << flags << ", delay " << delay << ", repeat " << repeat;
    }
}

} // namespace
} // namespace os::win32
