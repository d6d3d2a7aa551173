#include "window/aspect.h"
#include "window/saved_geometry.h"
#include "window/settings.h"
#include "window/toolbar.h"
#include "window/toolbar_geometry.h"

#include <gtest/gtest.h>

namespace {

using os::PhysicalRect;
using enum toolbar::Shape;
using enum toolbar::Layout;

TEST(Toolbar, TheAnchorKeepsItsPlaceWhenTheShapeChanges) {
    using toolbar::reshaped;
    EXPECT_EQ(reshaped({1700, 900}, Collapsed, Horizontal, SingleLine, 1),
              (PhysicalRect{1010, 930, 800, 156}));
    EXPECT_EQ(reshaped({0, 0}, Collapsed, Horizontal, DoubleLine, 1.5),
              (PhysicalRect{-1017, 10, 1200, 234}));
    EXPECT_EQ(reshaped({0, 0}, Vertical, Collapsed, DoubleLine, 1),
              (PhysicalRect{-15, 558, 140, 140}));
    EXPECT_EQ(reshaped({0, 0}, Horizontal, Vertical, DoubleLine, 1),
              (PhysicalRect{693, -565, 140, 680}));
}

TEST(Toolbar, TheShapeIsMeasuredFromTheSize) {
    EXPECT_FALSE(toolbar::measure({145, 680}, Horizontal, 1).is_expanded);
    EXPECT_TRUE(toolbar::measure({146, 140}, Horizontal, 1).is_expanded);
    EXPECT_TRUE(toolbar::measure({140, 680}, toolbar::expanded_shape("diagonal"), 1).is_expanded);
    EXPECT_EQ(toolbar::nearest_shape({470, 148}, 1), Collapsed);
    EXPECT_EQ(toolbar::nearest_shape({280, 1360}, 2), Vertical);
}

TEST(Toolbar, StaysOnItsMonitor) {
    PhysicalRect left_screen{-1280, 0, 1280, 600};
    EXPECT_EQ(toolbar::keep_in_monitor({-100, 50, 140, 680}, left_screen),
              (PhysicalRect{-140, 0, 140, 680}));
    EXPECT_EQ(toolbar::home_bounds({280, 280}, {left_screen, 2}),
              (PhysicalRect{-360, 240, 280, 280}));
}

TEST(Toolbar, ANameReachesThePageAsOneText) {
    EXPECT_EQ(toolbar::script_string("a');\\\n\u2028"), R"('a\');\\\n\u2028')");
}

TEST(Aspect, ADraggedEdgeKeepsTheOppositeSideOrTheCentre) {
    using enum os::Edge;
    EXPECT_EQ(aspect::while_sizing(Right, {0, 100, 1700, 900}), (PhysicalRect{0, 72, 1700, 956}));
    EXPECT_EQ(aspect::while_sizing(Bottom, {100, 0, 1600, 450}), (PhysicalRect{500, 0, 800, 450}));
    EXPECT_EQ(aspect::while_sizing(TopLeft, {0, 0, 120, 500}), (PhysicalRect{0, 410, 120, 90}));
    EXPECT_EQ(aspect::while_sizing(BottomRight, {5, 5, 320, 500}), (PhysicalRect{5, 5, 320, 180}));
}

TEST(Aspect, ASnapShrinksTheSideThatIsTooLong) {
    EXPECT_EQ(aspect::snapped({1000, 600}, 0.01)->to_physical(2), (os::PhysicalSize{2000, 1125}));
    EXPECT_EQ(aspect::snapped({1920, 1000}, 0.01)->to_physical(1), (os::PhysicalSize{1778, 1000}));
    EXPECT_FALSE(aspect::snapped({1786.8, 1000}, 0.01));
    EXPECT_TRUE(aspect::snapped({1786.8, 1000}, 0.008));
}

TEST(SavedGeometry, ComesBackOnlyWhereTheUserCanReachIt) {
    const os::Monitor monitors[] = {{{0, 0, 1920, 1080}, 1}, {{1920, 0, 3840, 2160}, 2}};
    auto bounds = [&](SavedGeometry saved) { return saved.bounds_on(monitors); };
    EXPECT_EQ(bounds({400, 20, -30, 50}), (PhysicalRect{-30, 50, 400, 100}));
    EXPECT_EQ(bounds({400, 300, 2000, 50}), (PhysicalRect{4000, 100, 800, 600}));
    EXPECT_FALSE(bounds({400, 300, -395, 50}));
    EXPECT_FALSE(bounds({400, 300, 3000, 50}));

    for (auto text :
         {"null", R"({"width":1,"height":1,"x":0})", R"({"width":0,"height":1,"x":0,"y":0})",
          R"({"width":1e30,"height":1,"x":0,"y":0})"})
        EXPECT_FALSE(SavedGeometry::from_value(host::Json::parse(text))) << text;
}

TEST(Settings, TheWindowFitsASmallMonitor) {
    auto size = [](int width, int height, double scale) {
        return settings::window_size({{0, 0, width, height}, scale}).to_physical(1);
    };
    EXPECT_EQ(size(1920, 1080, 1), (os::PhysicalSize{960, 640}));
    EXPECT_EQ(size(1280, 720, 1.5), (os::PhysicalSize{802, 451}));
    EXPECT_EQ(size(800, 600, 0.75), (os::PhysicalSize{752, 564}));
}

} // namespace
