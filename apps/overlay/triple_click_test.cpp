/*
 * Feeds press times in milliseconds to TripleClick and checks which of them complete a series.
 */
#include "triple_click.h"

#include <gtest/gtest.h>

namespace overlay {

TEST(TripleClick, TogglesAtEachThirdQuickPress) {
    // A gap has to be under 250: 249 counts, 350 - 100 = 250 does not. In the third case 400 comes
    // too late and opens no series, so 500, 600 and 700 form the next.
    const struct {
        std::vector<int> presses;
        std::vector<int> toggles;
    } cases[] = {
        {{0, 249, 498}, {498}},
        {{0, 100, 350}, {}},
        {{0, 100, 400, 500, 600, 700}, {700}},
        {{0, 10, 20, 30, 40, 50, 60}, {20, 50}},
        {{0, 10, 20, 9000, 9010, 9020}, {20, 9020}},
    };
    for (const auto& [presses, expected] : cases) {
        TripleClick clicks;
        std::vector<int> toggles;
        for (int time : presses) {
            if (clicks.press(
                    std::chrono::steady_clock::time_point(std::chrono::milliseconds(time))))
                toggles.push_back(time);
        }
        EXPECT_EQ(toggles, expected);
    }
}

} // namespace overlay
