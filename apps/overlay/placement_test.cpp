/*
 * Checks Placement with numbers that can be worked out by hand: the hotspot at each corner, the
 * fraction of the size, extreme sizes, and the limits within which a skin marks the pointer.
 */
#include "placement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace overlay {
namespace {

const cursor_link::SkinData skin{.offset_x = 100, .offset_y = 50, .size = 2000};

} // namespace

TEST(Placement, PutsTheHotspotOnThePointerForEveryCorner) {
    // The offsets scale to 17.24 and 8.62, cut to 17 and 8, so top-left gives 1000 - 17 = 983 and
    // 500 - 8 = 492. A mirrored x uses 344 - 17 = 327 and gives 673. The capital in "Bottom-right"
    // makes it an unknown corner.
    for (auto [corner, x, y] : {std::tuple{"top-left", 983, 492},
                                {"top-right", 673, 492},
                                {"bottom-left", 983, 164},
                                {"bottom-right", 673, 164},
                                {"Bottom-right", 983, 492},
                                {"", 983, 492}}) {
        EXPECT_EQ(Placement::of(skin, 344.8, corner).window_bounds({1000, 500}),
                  (os::PhysicalRect{x, y, 344, 344}))
            << corner;
    }
}

TEST(Placement, ScalesTheHotspotByTheSizeWithItsFraction) {
    // 1900 * 344.8 / 2000 is 327.56. Had the size been cut to 344 first, the result would be 326.
    EXPECT_EQ(Placement::of({.offset_x = 1900, .size = 2000}, 344.8, "").hotspot.x, 327);
    EXPECT_EQ(Placement::of({}, 344.8, "").hotspot, os::PhysicalPoint{});
}

TEST(Placement, MakesAWindowOfAnyNumber) {
    for (auto [size, side] :
         {std::pair<double, int>{NAN, 1}, {-5, 1}, {1e300, 2048}, {INFINITY, 2048}})
        EXPECT_EQ(Placement::of(skin, size, "top-right").window_bounds({}).width, side) << size;
}

TEST(Placement, MarksThePointerOnlyWhereItCanBeSeen) {
    EXPECT_TRUE(Placement::of(skin, 48, "bottom-right").marks_pointer(0.1));
    // The hotspot is at -4, outside the image but within one side of it.
    EXPECT_TRUE(Placement::of({.offset_x = -10, .size = 100}, 48, "").marks_pointer(1));

    EXPECT_FALSE(Placement::of(skin, 48, "").marks_pointer(0));
    EXPECT_FALSE(Placement::of(skin, 48, "").marks_pointer(NAN));
    EXPECT_FALSE(Placement::of(skin, 2, "").marks_pointer(1));
    EXPECT_FALSE(Placement::of({.offset_y = -1e30, .size = 1}, 48, "bottom-left").marks_pointer(1));
}

} // namespace overlay
