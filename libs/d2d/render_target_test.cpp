/*
 * Draws on real windows and compares the screen with expected colours, and tests changed_area
 * without any window. One thread runs the UI loop; the tests send their window work to it and poll
 * the screen until it matches or time runs out. Under the drawn window lies an opaque one in a
 * plain colour, so that see-through pixels have a known colour behind them.
 */
#include "frame.h"

#include <base/failure.h>
#include <d2d/d2d.h>
#include <os/capture.h>
#include <os/event_loop.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

// These tests draw real windows and read the screen: they need a display with a compositor.
namespace {

using namespace std::chrono_literals;
using base::must;
using d2d::Bitmap;
using d2d::RenderTarget;

// On the screen. The pixels in the scenes count from its top left corner.
constexpr os::PhysicalRect place{100, 100, 200, 200};

constexpr std::uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, yellow = 0xFFFF00;
// Black at an alpha of 0.5 over the ground leaves half of it: 0xC8 is 200 and 0x64 is 100.
constexpr std::uint32_t black = 0, ground = 0xC8C8C8, half_ground = 0x646464;

// Four squares with sides of 100: red and green above, blue and yellow below. A wrong mirror or
// offset thus shows in a few pixels.
os::Image quadrants() {
    constexpr std::uint32_t colours[2][2] = {{red, green}, {blue, yellow}};
    os::Image image{place.size(), {}};
    for (int y = 0; y < place.height; ++y)
        for (int x = 0; x < place.width; ++x)
            image.pixels.push_back(0xFF000000 | colours[y / 100][x / 100]);
    return image;
}

struct Pixel {
    int x;
    int y;
    std::uint32_t colour;
};

// A scene that needs a see-through window expects the ground to show through it, which an opaque
// window cannot do.
struct Scene {
    const char* name;
    bool needs_see_through;
    std::function<base::Result<>(RenderTarget&, Bitmap& quadrants)> draw;
    std::vector<Pixel> pixels;
};

// At half opacity the red square over the ground gives 0xE46464: red is (255 + 200) / 2, about
// 228, and the other channels are half of 200.
auto mirrored(d2d::Mirror mirror, float opacity = 1) {
    return [=](RenderTarget& target, Bitmap& bitmap) {
        return target.draw_bitmap(bitmap, opacity, mirror);
    };
}

auto region(d2d::Rect source) {
    return [=](RenderTarget& target, Bitmap& bitmap) {
        return target.draw_bitmap_region(bitmap, source);
    };
}

// The scenes probe both sides of the edge. With the centre at 60, 60 and a radius of 40, pixel 86,
// 86 is about 37 away and in the hole, and 89, 89 is about 42 away and veiled. The diagonal shows
// that the hole is round.
auto veil(d2d::Point centre, float radius, float alpha) {
    return [=](RenderTarget& target, Bitmap&) {
        return target.draw_spotlight_mask(centre, radius, alpha);
    };
}

// In the first lens scene the source starts at 40 and is doubled, so the border between the
// colours moves from 100 to 120 inside the circle. Pixel 112, 112 is therefore red there, while
// 118, 118 lies outside the circle and keeps the picture's yellow.
auto lens(d2d::Point centre, d2d::Rect source, float radius) {
    return [=](RenderTarget& target, Bitmap& bitmap) {
        return target.draw_lens(bitmap, centre, source, radius);
    };
}

/// Each is drawn over the one before it, of which nothing may remain.
const Scene scenes[] = {
    {"picture", false, mirrored({}), {{0, 0, red}, {199, 0, green}, {99, 100, blue}}},
    {"left to right", false, mirrored({true, false}), {{0, 0, green}, {199, 199, blue}}},
    {"top to bottom", false, mirrored({false, true}), {{0, 0, blue}, {199, 199, green}}},
    {"half a turn", false, mirrored({true, true}), {{0, 0, yellow}, {199, 199, red}}},
    {"half opaque", true, mirrored({}, 0.5), {{0, 0, 0xE46464}, {199, 199, 0xE4E464}}},
    {"cleared",
     true,
     [](RenderTarget& target, Bitmap&) { return target.clear_target(); },
     {{0, 0, ground}, {199, 199, ground}}},
    {"twice as large, with a linear edge",
     false,
     region({25, 75, 125, 175}),
     {{148, 48, red}, {151, 48, green}, {148, 51, blue}, {149, 0, 0xBF4000}, {199, 199, yellow}}},
    {"lens",
     false,
     lens({80, 80}, {40, 40, 140, 140}, 50),
     {{118, 80, red}, {122, 80, green}, {80, 118, red}, {112, 112, red}, {118, 118, yellow}}},
    {"lens moved",
     false,
     lens({150, 150}, {75, 75, 175, 175}, 20),
     {{118, 80, green}, {80, 118, blue}, {112, 112, yellow}}},
    {"veil",
     true,
     veil({60, 60}, 40, 0.5),
     {{60, 60, ground},
      {98, 60, ground},
      {101, 60, half_ground},
      {86, 86, ground},
      {89, 89, half_ground},
      {199, 199, half_ground}}},
    {"veil moved",
     true,
     veil({120, 110}, 30, 0.5),
     {{60, 60, half_ground},
      {21, 60, half_ground},
      {148, 110, ground},
      {151, 110, half_ground},
      {199, 199, half_ground}}},
    {"black veil", true, veil({120, 110}, 30, 1), {{0, 0, black}, {120, 110, ground}}},
    {"hole across the edge",
     true,
     veil({-10, 100}, 50, 1),
     {{0, 100, ground}, {38, 100, ground}, {41, 100, black}, {120, 110, black}}},
    {"hole elsewhere", true, veil({-900, 100}, 50, 1), {{0, 100, black}}},
    {"hole over all", true, veil({100, 100}, 1e30f, 1), {{0, 0, ground}, {199, 199, ground}}},
    {"no hole", true, veil({100, 100}, -20, 0.5), {{100, 100, half_ground}}},
};

bool is_near(std::uint32_t one, std::uint32_t other) {
    // Alpha is left out, and each channel may be off by 3 to allow for rounding in the blending.
    // The casts to int keep the difference from wrapping round below zero.
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(int(one >> shift & 0xFF) - int(other >> shift & 0xFF)) <= 3;
    });
}

// The compositor may show a frame some time after the drawing call returns, so a mismatch counts
// only once the deadline has passed. A failure names the first pixel that is still wrong.
testing::AssertionResult screen_comes_to_show(const std::vector<Pixel>& pixels) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (true) {
        auto screen = os::ui_dispatch([] { return must(os::capture_screen(place)); });
        auto at = [&](const Pixel& pixel) {
            return screen.pixels[pixel.y * place.width + pixel.x];
        };
        auto wrong = std::ranges::find_if(
            pixels, [&](const Pixel& pixel) { return !is_near(at(pixel), pixel.colour); });
        if (wrong == pixels.end())
            return testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() > deadline)
            return testing::AssertionFailure()
                   << fmt::format("{}, {} is {:06X}, not {:06X}", wrong->x, wrong->y,
                                  at(*wrong) & 0xFFFFFF, wrong->colour);
        std::this_thread::sleep_for(5ms);
    }
}

// A window with its target and bitmap, showing the whole image. It has to be made and destroyed on
// the UI thread.
struct DrawnWindow {
    DrawnWindow(const char* label, bool see_through, os::Image image)
        : window(must(os::Window::create({.label = label,
                                          .kind = os::WindowKind::Drawn,
                                          .bounds = place,
                                          .transparent = see_through,
                                          .always_on_top = true},
                                         {}))),
          target(must(d2d::create_render_target(*window))),
          bitmap(must(target->create_bitmap(std::move(image)))) {
        // Drawn while the window is still hidden, so that it appears with its picture.
        must(target->draw_bitmap(*bitmap, 1, {}));
        window->show(os::Focus::Take);
    }

    // The order matters: each member is made from the ones before it, and destruction runs
    // backwards, so the target goes before its window.
    std::unique_ptr<os::Window> window;
    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<Bitmap> bitmap;
};

/// The parameter tells whether the window is see-through.
class Window : public testing::TestWithParam<bool> {
protected:
    // Runs once for the suite. The loop is created on the thread that runs it, and the promise
    // carries the outcome back, so that a failure shows up here and no test waits for a loop that
    // is not there.
    static void SetUpTestSuite() {
        std::promise<base::Result<>> created;
        auto outcome = created.get_future();
        std::thread([created = std::move(created)]() mutable {
            auto loop = os::ui_loop_create();
            // Has to come before the loop runs, because that call keeps the thread.
            created.set_value(loop);
            if (loop)
                os::ui_loop_run([] { std::_Exit(EXIT_FAILURE); });
        }).detach();
        must(outcome.get());
    }

    void SetUp() override {
        os::ui_dispatch([&] {
            // A single pixel, stretched over the whole window.
            below.emplace("below", false, os::Image{{1, 1}, {0xFF000000 | ground}});
        });
        // Seeing the ground first proves that the lower window is up before the other one is put
        // over it.
        ASSERT_TRUE(screen_comes_to_show({{0, 0, ground}, {199, 199, ground}}));
        os::ui_dispatch([&] { drawn.emplace("drawn", GetParam(), quadrants()); });
        // The first scene is the plain picture, which DrawnWindow has already drawn.
        ASSERT_TRUE(screen_comes_to_show(scenes[0].pixels));
    }

    void TearDown() override {
        // Both go on the UI thread, where they were made, and the upper one first.
        os::ui_dispatch([&] {
            drawn.reset();
            below.reset();
        });
    }

    // Optional, so that they can be built and destroyed inside ui_dispatch and not with the
    // fixture on the test's thread.
    std::optional<DrawnWindow> below;
    std::optional<DrawnWindow> drawn;
};

TEST_P(Window, ShowsEveryScene) {
    // The scenes share one window, so a redraw that is too small leaves traces. After the veil
    // moves, for instance, pixel 60, 60 in the old hole must be dark again.
    for (const auto& scene : scenes) {
        if (scene.needs_see_through && !GetParam())
            continue;
        os::ui_dispatch([&] { must(scene.draw(*drawn->target, *drawn->bitmap)); });
        // Stops at the first failure, as later scenes build on this one.
        ASSERT_TRUE(screen_comes_to_show(scene.pixels)) << scene.name;
    }
}

TEST_P(Window, KeepsItsFrameThroughHidingAndResizingWithoutTheBitmap) {
    os::ui_dispatch([&] {
        // From here on only the target's last frame keeps the texture alive.
        drawn->bitmap.reset();
        drawn->window->hide();
    });
    // With the window hidden, the one below it must be seen.
    ASSERT_TRUE(screen_comes_to_show({{0, 0, ground}}));
    os::ui_dispatch([&] { drawn->window->show(os::Focus::Take); });
    ASSERT_TRUE(screen_comes_to_show(scenes[0].pixels));

    for (int side : {100, 160}) {
        os::ui_dispatch([&] {
            // The window and its target are resized separately, and the target redraws its frame
            // at the new size without a drawing call.
            drawn->window->set_bounds({place.x, place.y, side, side});
            must(drawn->target->resize({side, side}));
        });
        // At a side of 100 the colours meet at 50, so 48, 48 is red and 52, 52 yellow. Pixel 100,
        // 100 is just outside the window and shows the ground.
        ASSERT_TRUE(screen_comes_to_show({{side / 2 - 2, side / 2 - 2, red},
                                          {side / 2 + 2, side / 2 + 2, yellow},
                                          {side - 1, side - 1, yellow},
                                          {side, side, ground}}));
    }
}

// Each window test runs twice, and its name tells which kind of window it had.
INSTANTIATE_TEST_SUITE_P(Drawing, Window, testing::Bool(),
                         [](const auto& test) { return test.param ? "SeeThrough" : "Opaque"; });

TEST(ChangedArea, IsNoLargerThanTheCirclesThatMoved) {
    auto changed = [](d2d::Point from, d2d::Point to) {
        return d2d::changed_area({.veil = d2d::Veil{{from, 100}, 0.5}},
                                 {.veil = d2d::Veil{{to, 100}, 0.5}}, {1920, 1080});
    };
    // The radius of 100 and the spare pixel reach from 399 to 611 across both circles, which is
    // 212, and from 399 to 601 down, which is 202.
    EXPECT_EQ(changed({500, 500}, {510, 500}), (os::PhysicalRect{399, 399, 212, 202}));
    EXPECT_EQ(changed({500, 500}, {500, 500}), std::nullopt);
    // Both circles lie beyond the right edge at 1920, so the frames differ but no pixel does.
    EXPECT_EQ(changed({2500, 500}, {2600, 500}), std::nullopt);
}

} // namespace
