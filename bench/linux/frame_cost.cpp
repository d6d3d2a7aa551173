// Prints the milliseconds that each frame of a screen tool takes until the X server has it.
// Usage: frame_cost <tool> <ours|bare> <count>
#include "bare.h"

#include <base/failure.h>
#include <d2d/d2d.h>
#include <os/event_loop.h>
#include <os/linux/native_window.h>

#include <cairo-xlib.h>

#include <iostream>
#include <numeric>

namespace {

using Draw = std::function<void(float x, float y)>;

constexpr os::PhysicalSize screen{bare::screen_width, bare::screen_height};

// The bitmap is made once, outside the timed part. The returned function holds shared ownership of
// the target and the bitmap, so both live as long as it does.
Draw our_drawing(std::string_view tool, os::Window& window, os::Image& image) {
    std::shared_ptr target = base::must(d2d::create_render_target(window));
    std::shared_ptr picture = base::must(target->create_bitmap(image));
    return [=](float x, float y) {
        // Half the screen in each direction, placed so that the point keeps its relative position.
        // With x = 300 on a screen 1920 wide, the source runs from 150 to 1110, and 300 lies
        // 150/960 of the way in, just as 300/1920 on the screen.
        d2d::Rect source{x / 2, y / 2, (x + screen.width) / 2, (y + screen.height) / 2};
        base::must(tool == "spotlight"   ? target->draw_spotlight_mask({x, y}, 200, 0.5)
                   : tool == "magnifier" ? target->draw_lens(*picture, {x, y}, source, 200)
                                         : target->draw_bitmap_region(*picture, source));
    };
}

Draw bare_drawing(std::string_view tool, os::Window& window, os::Image& image) {
    auto* native = gtk_widget_get_window(GTK_WIDGET(os::gtk::native_window(window)));
    auto* target = cairo_xlib_surface_create(GDK_WINDOW_XDISPLAY(native), GDK_WINDOW_XID(native),
                                             GDK_VISUAL_XVISUAL(gdk_window_get_visual(native)),
                                             screen.width, screen.height);
    auto* buffer = cairo_surface_create_similar_image(
        target, tool == "spotlight" ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, screen.width,
        screen.height);
    // Cairo borrows these pixels without a copy, so the image must outlive the returned function
    // and its vector must not reallocate. A row is four bytes for each pixel.
    auto* picture = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_RGB24, screen.width,
        screen.height, screen.width * 4);
    return [=](float x, float y) {
        auto* context = cairo_create(buffer);
        bare::draw_tool(context, tool, picture, x, y);
        cairo_destroy(context);
        context = cairo_create(target);
        // Replaces the alpha too. The default operator would blend a half-transparent spotlight
        // over the frame before it.
        cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(context, buffer, 0, 0);
        cairo_paint(context);
        cairo_destroy(context);
        cairo_surface_flush(target);
    };
}

} // namespace

int main(int, char** arguments) {
    std::string_view tool = arguments[1], drawer = arguments[2];
    base::must(os::ui_loop_create());
    os::WindowOptions options{
        .label = "frames",
        .kind = os::WindowKind::Drawn,
        .bounds = os::PhysicalRect::at({}, screen),
        .transparent = tool == "spotlight",
    };
    auto window = base::must(os::Window::create(options, {}));
    os::Image image{screen, std::vector<std::uint32_t>(screen.width * screen.height)};
    // Counts up from opaque black, so neighbouring pixels differ. 1920 x 1080 pixels need 2073600
    // values, which stay below the alpha byte.
    std::iota(image.pixels.begin(), image.pixels.end(), 0xff000000);
    auto draw = (drawer == "ours" ? our_drawing : bare_drawing)(tool, *window, image);
    window->show(os::Focus::Leave);

    int frame = 0;
    // The compositor has its turn between two frames.
    auto timer = os::Timer::create(std::chrono::milliseconds(33), [&] {
        // Waits out earlier requests, so that they do not count towards this frame. The second
        // call returns once the server has processed the frame's own requests.
        XSync(gdk_x11_get_default_xdisplay(), False);
        auto start = g_get_monotonic_time();
        draw(300 + frame * 13, 300 + frame * 5);
        XSync(gdk_x11_get_default_xdisplay(), False);
        // The clock gives microseconds.
        std::cout << (g_get_monotonic_time() - start) / 1000.0 << '\n';
        if (++frame == std::stoi(arguments[3]))
            os::ui_loop_exit(0);
    });
    return os::ui_loop_run([] { os::ui_loop_exit(1); });
}
