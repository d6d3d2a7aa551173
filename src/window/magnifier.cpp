#include "window/magnifier.h"

#include "config.h"
#include "window/zoom_window.h"

namespace magnifier {
namespace {

constexpr base::Logger logger{"pellow_desktop_lib::window::magnifier"};

class Lens final : public zoom::Window {
public:
    static constexpr Description description{"magnifier", logger};

    Lens(Slot& slot, host::App& app, const config::MagnifierConfig& record)
        : Window(slot, app, description, screencapture::capture_monitor(app), record.scale, true),
          radius_(record.size) {
        logger.info("{}", debug_text(record));
    }

private:
    base::Result<> draw(d2d::Bitmap& picture, const zoom::Model& model) override {
        return target().draw_lens(picture, model.centre(), model.source(),
                                  static_cast<float>(radius_));
    }

    void on_wheel(os::Wheel wheel) override {
        auto record = config::get_magnifier_config(app());
        if (!record.wheel_shortcuts)
            return;
        if (!wheel.alt)
            return Window::on_wheel(wheel);
        record.size = radius_ = zoom::radius_after_wheel(radius_, wheel.delta);
        config::set_magnifier_config(app(), record);
    }

    double radius_;
};

} // namespace

void toggle_magnifier(host::App& app) {
    os::ui_dispatch([&] {
        auto& window = app.state<State>().window;
        if (window)
            return window.reset();
        auto record = config::get_magnifier_config(app);
        ToolWindow::open<Lens>(window, app, record);
    });
}

void close_magnifier(host::App& app) {
    os::ui_dispatch([&] { app.state<State>().window.reset(); });
}

} // namespace magnifier
