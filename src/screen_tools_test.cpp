/*
 * Drives the zoom model, the wheel radius and the pairing of presses without a window, a mouse or
 * a clock. Time passes only as explicit ticks or as times written into the events. Many zoom tests
 * use ticks_to_close as a probe in the middle of a run.
 */
#include "spotlight_middle_click.h"
#include "window/zoom_model.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr os::PhysicalSize screen{1920, 1080};

void tick(zoom::Model& model, int count) {
    while (count-- > 0)
        model.tick();
}

// Ten ticks complete an opening, so the model comes back at rest.
zoom::Model opened_at(double scale, bool smooth = true) {
    zoom::Model model(screen, scale, smooth);
    tick(model, 10);
    return model;
}

/// Gives up at 100.
int ticks_to_close(zoom::Model model) {
    // The model was passed by value, so the closing runs on a copy and the caller can go on with
    // its own.
    model.start_closing();
    int ticks = 0;
    for (; !model.is_over() && ticks < 100; ++ticks)
        model.tick();
    return ticks;
}

TEST(ZoomModel, EveryScaleTakesTenTicksInAndTenOutAndOneToClose) {
    // Quarters are exact in binary, so the loop does reach 4.
    for (double scale = 1.25; scale <= 4; scale += 0.25) {
        SCOPED_TRACE(scale);
        zoom::Model model(screen, scale, true);
        tick(model, 9);
        // Nine of ten equal steps: for scale 3 that is 1 + 0.9 * 2 = 2.8.
        EXPECT_NEAR(model.level(), 1 + 0.9 * (scale - 1), 1e-9);
        model.tick();
        // Compared exactly, because the last step has to land on the scale itself and not on a sum
        // of rounded steps.
        EXPECT_EQ(model.level(), scale);
        tick(model, 5);
        EXPECT_EQ(model.level(), scale);
        // Ten steps back to 1 and one more tick that ends it.
        EXPECT_EQ(ticks_to_close(model), 11);
    }
}

TEST(ZoomModel, JumpsWhenThereIsNothingToAnimate) {
    zoom::Model model(screen, 3, false);
    model.tick();
    EXPECT_EQ(model.level(), 3);
    EXPECT_EQ(ticks_to_close(model), 1);

    // A scale of 1 or less leaves nothing to animate, so the level rests at 1 and one tick closes
    // it.
    for (double scale : {1.0, 0.5, -2.0}) {
        EXPECT_EQ(opened_at(scale).level(), 1);
        EXPECT_EQ(ticks_to_close(opened_at(scale)), 1);
    }
}

TEST(ZoomModel, ClosesInTenTicksFromTheLevelReached) {
    zoom::Model model(screen, 2, true);
    tick(model, 4);
    // The opening had reached 1.4 after four ticks, yet the way back still takes ten steps and the
    // final tick.
    EXPECT_EQ(ticks_to_close(model), 11);
}

TEST(ZoomModel, TheWheelStaysBetweenOneAndFive) {
    // A notch of 120 is worth 0.1. The opening itself is not held to five: from 8, a notch down
    // gives 7.9, which is cut to 5, whereas a start at 5 would have ended at 4.9.
    const struct {
        double scale;
        int delta;
        double level;
    } cases[] = {{2, 120, 2.1}, {2, -60, 1.95}, {5, 120, 5}, {1, -120, 1}, {8, -120, 5}};
    for (auto [scale, delta, level] : cases) {
        auto model = opened_at(scale);
        model.turn_wheel(delta);
        tick(model, 3);
        EXPECT_DOUBLE_EQ(model.level(), level) << scale << " " << delta;
    }
}

TEST(ZoomModel, AnOpeningGoesOnAtItsOwnPaceWhateverTheWheelDoes) {
    // For scale 2 a tick adds 0.1. In the first case four ticks give 1.4, the notch makes it 1.5,
    // the next tick 1.6, and five changes reach 2. Half a notch down leaves 1.05, so the tenth
    // change is only half a step. In the last case 1.025 + 0.3 = 1.325 is beyond 1.25 and stays
    // there.
    const struct {
        const char* name;
        double scale;
        int ticks_before;
        int delta;
        double after_one_tick;
        int ticks_to_target;
        double target;
    } cases[] = {
        {"a notch up", 2, 4, 120, 1.6, 5, 2},
        {"a notch down", 2, 4, -120, 1.4, 7, 2},
        {"to 1 during the opening", 2, 1, -120, 1.1, 10, 2},
        {"half a notch down after one tick", 2, 1, -60, 1.15, 10, 2},
        {"already past the target", 1.25, 1, 360, 1.325, 0, 1.325},
    };
    for (auto [name, scale, ticks_before, delta, after_one_tick, ticks_to_target, target] : cases) {
        SCOPED_TRACE(name);
        zoom::Model model(screen, scale, true);
        tick(model, ticks_before);
        model.turn_wheel(delta);
        EXPECT_EQ(ticks_to_close(model), model.level() == 1 ? 1 : 11);
        int changes = 0;
        // Far more ticks than needed, so that a level that drifts after reaching its target is
        // counted as well.
        for (int ticks = 0; ticks < 100; ++ticks) {
            double before = model.level();
            model.tick();
            if (ticks == 0) {
                EXPECT_NEAR(model.level(), after_one_tick, 1e-9);
            }
            changes += model.level() != before;
        }
        EXPECT_EQ(changes, ticks_to_target);
        EXPECT_DOUBLE_EQ(model.level(), target);
        EXPECT_EQ(ticks_to_close(model), 11);
    }
}

TEST(ZoomModel, ClosesWhereverTheWheelHasLeftIt) {
    // Tenths that are taken off again leave rounding errors, too small to be stepped away.
    for (double scale = 1.25; scale <= 4; scale += 0.25) {
        auto model = opened_at(scale);
        // 64 half notches take off 3.2, more than the 3 between the largest scale and 1, so each
        // scale gets down to 1.
        for (int notch = 0; notch < 64; ++notch) {
            model.turn_wheel(-60);
            ASSERT_EQ(ticks_to_close(model), model.level() == 1 ? 1 : 11) << scale << " " << notch;
        }
    }
}

TEST(ZoomModel, TheViewKeepsItsCentreInPlaceAndStaysInsideThePicture) {
    // At scale 4 the view is 480 by 270. The pointer keeps its relative place: for x = 400 the
    // left side is 400 - 400 / 4 = 300. Pointers off the screen are first brought to its border.
    const std::pair<os::PhysicalPoint, d2d::Rect> cases[] = {
        {{0, 0}, {0, 0, 480, 270}},
        {{400, 800}, {300, 600, 780, 870}},
        {{1920, 1080}, {1440, 810, 1920, 1080}},
        {{-50, 3000}, {0, 810, 480, 1080}},
    };
    auto model = opened_at(4);
    for (auto [pointer, source] : cases) {
        model.move_to(pointer);
        EXPECT_EQ(model.source(), source) << pointer.x;
    }
}

TEST(WheelRadius, GrowsByTwentyFourPixelsANotchWithinItsLimits) {
    EXPECT_EQ(zoom::radius_after_wheel(200, 120), 224);
    // A quarter of a notch, so 6 pixels.
    EXPECT_EQ(zoom::radius_after_wheel(200, -30), 194);
    EXPECT_EQ(zoom::radius_after_wheel(790, 120), 800);
    EXPECT_EQ(zoom::radius_after_wheel(100, -120), 100);
}

TEST(MiddleClick, PairsPressesThatAreCloseInTimeAndPlace) {
    struct Press {
        std::chrono::milliseconds time;
        os::PhysicalPoint position{};
    };
    // The time limit is inclusive. A press that comes too late or too far away becomes the first
    // of a new pair, as 501 ms does for 900 ms. A box of 4 allows 2 pixels to each side, and an
    // empty box still allows 1.
    const struct {
        std::vector<Press> presses;
        std::string toggles;
        os::PhysicalSize box{4, 4};
    } cases[] = {
        {{{0ms}, {500ms}}, ".x"},
        {{{0ms}, {501ms}, {900ms}}, "..x"},
        {{{0ms}, {10ms}, {20ms}, {30ms}}, ".x.x"},
        {{{0ms}, {10ms, {2, -2}}}, ".x"},
        {{{0ms}, {10ms, {3, 0}}, {20ms, {3, -3}}}, "..."},
        {{{0ms}, {10ms, {1, 1}}}, ".x", {0, 0}},
    };
    for (const auto& [presses, expected, box] : cases) {
        spotlight_middle_click::PressPairs pairs;
        std::string toggles;
        for (auto [time, position] : presses) {
            os::ButtonEvent press{os::MouseButton::Middle, position, {}};
            press.time += time;
            toggles += pairs.add(press, {500ms, box}) ? 'x' : '.';
        }
        EXPECT_EQ(toggles, expected);
    }
}

} // namespace
