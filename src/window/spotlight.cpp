#include "window/spotlight.h"

#include "config.h"
#include "window/zoom_model.h"

namespace spotlight {
namespace {

constexpr base::Logger logger{"pellow_desktop_lib::window::spotlight"};

class Veil final : public ToolWindow {
public:
    // A presenter's clicker and keys are meant for the slides beneath.
    static constexpr Description description{
        .label = "spotlight", .logger = logger, .see_through = true, .takes_keyboard = false};

    Veil(Slot& slot, host::App& app)
        : ToolWindow(slot, app, description,
                     os::monitor_at_point(base::must(os::cursor_screen_position())).bounds),
          state_(app.state<State>()) {}

private:
    void on_tick() override {
        auto pointer = pointer_position();
        if (!pointer)
            return;
        d2d::Point centre{static_cast<float>(pointer->x), static_cast<float>(pointer->y)};
        base::must(target().draw_spotlight_mask(centre, state_.size, state_.opacity / 100));
    }

    void on_escape() override { close(); }

    void on_wheel(os::Wheel wheel) override {
        if (!wheel.alt)
            return;
        auto record = config::get_spotlight_config(app());
        if (!record.wheel_shortcuts)
            return;
        record.size = static_cast<float>(zoom::radius_after_wheel(state_.size, wheel.delta));
        record.opacity = state_.opacity;
        state_.size = record.size;
        config::set_spotlight_config(app(), record);
        on_tick();
    }

    State& state_;
};

} // namespace

void toggle_spotlight(host::App& app) {
    os::ui_dispatch([&] {
        if (auto& window = app.state<State>().window)
            window.reset();
        else
            ToolWindow::open<Veil>(window, app);
    });
}

} // namespace spotlight
