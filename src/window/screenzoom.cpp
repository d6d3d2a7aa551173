#include "window/screenzoom.h"

#include "window/canvas.h"
#include "window/toolbar.h"
#include "window/zoom_window.h"

namespace screenzoom {
namespace {

constexpr base::Logger logger{"pellow_desktop_lib::window::screenzoom"};

class Zoom final : public zoom::Window {
public:
    static constexpr Description description{"screenzoom", logger};

    Zoom(Slot& slot, host::App& app, double scale, bool smooth)
        : Window(slot, app, description, screencapture::capture_monitor(app), scale, smooth),
          magnifies_(scale > 1) {}

private:
    void show() override {
        if (magnifies_)
            Window::show();
    }

    base::Result<> draw(d2d::Bitmap& picture, const zoom::Model& model) override {
        return target().draw_bitmap_region(picture, model.source());
    }

    void on_escape() override {
        if (is_frozen())
            close_unless_drawn_on();
        else
            Window::on_escape();
    }

    void on_button_released(os::MouseButton button) override {
        if (button == os::MouseButton::Left)
            hand_over_to_drawing();
        else if (button == os::MouseButton::Right)
            on_escape();
    }

    void hand_over_to_drawing() {
        freeze();
        window().set_always_on_top(false);
        toolbar::start_drawing_tool(app(), "hotkey_tool_darw");
    }

    /// Hiding the canvas closes a frozen zoom, but the canvas may never have come: it stays away
    /// while the whiteboard is open, for one.
    void close_unless_drawn_on() {
        if (!canvas::is_canvas_visible(app()))
            close();
    }

    bool magnifies_;
};

} // namespace

void open_screenzoom(host::App& app) {
    const auto& store = app.store_open("screenzoom.json");
    double scale = store.read_or("scale", 2.0);
    bool smooth = store.read_or("smooth", true);
    os::ui_dispatch([&] {
        if (auto& window = app.state<State>().window; !window)
            ToolWindow::open<Zoom>(window, app, scale, smooth);
    });
}

void close_screenzoom(host::App& app) {
    os::ui_dispatch([&] {
        auto& zoom = app.state<State>().window;
        if (!zoom)
            return;
        logger.info("close screenzoom");
        // The system then hands the keyboard to the window that lay under the zoom.
        zoom->window().focus();
        zoom.reset();
    });
}

} // namespace screenzoom
