#pragma once

#include <chrono>

namespace overlay {

/// Finds three quick presses in a row.
class TripleClick {
public:
    /// True for the third press of a series. A late press ends a series without opening the next.
    bool press(std::chrono::steady_clock::time_point time) {
        bool in_time = click_count_ == 0 || time - last_press_time_ < too_long_a_gap;
        last_press_time_ = time;
        click_count_ = in_time ? (click_count_ + 1) % 3 : 0;
        return in_time && click_count_ == 0;
    }

private:
    static constexpr std::chrono::milliseconds too_long_a_gap{250};

    int click_count_ = 0;
    std::chrono::steady_clock::time_point last_press_time_;
};

} // namespace overlay
