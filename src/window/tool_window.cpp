#include "window/tool_window.h"

#include "window/canvas.h"
#include "window/title.h"

#include <base/failure.h>

namespace {

constexpr std::chrono::milliseconds tick_period{16};
constexpr std::chrono::milliseconds key_delivery_time{50};

} // namespace

ToolWindow::ToolWindow(Slot& slot, host::App& app, const Description& description,
                       os::PhysicalRect bounds)
    : slot_(slot), app_(app), description_(description) {
    if (auto* canvas = app.window_find(canvas::label))
        took_keyboard_from_canvas_ = canvas->native().is_foreground();

    os::WindowOptions options{
        .label = description.label,
        .title = window_title,
        // Only an overlay stays above a full-screen program that has the keyboard.
        .kind = description.takes_keyboard ? os::WindowKind::Drawn : os::WindowKind::Overlay,
        .bounds = bounds,
        .transparent = description.see_through,
        .always_on_top = true,
        .in_taskbar = false,
        .click_through = description.see_through,
    };
    os::WindowEvents events{
        .on_close_requested = calling(&ToolWindow::close),
        .on_pointer_moved = calling(&ToolWindow::on_pointer_moved),
        .on_button_released = calling(&ToolWindow::on_button_released),
        .on_escape = calling(&ToolWindow::on_escape),
    };
    if (!description.see_through)
        events.on_wheel = calling(&ToolWindow::on_wheel);
    window_ = base::must(os::Window::create(options, std::move(events)));
    target_ = base::must(d2d::create_render_target(*window_));
}

ToolWindow::~ToolWindow() {
    // The system would pass the canvas over, as it does any window that is not in the task bar.
    if (took_keyboard_from_canvas_ && window_->is_foreground() && canvas::is_canvas_visible(app_))
        app_.window_find(canvas::label)->native().focus();
    description_.logger.info("drop app");
}

void ToolWindow::open(Slot& slot, const Description& description,
                      const std::function<Slot()>& make) {
    if (auto made = base::guarded([&] { slot = make(); }); !made)
        return description.logger.error("failed to open: {}", made.error().message);

    ToolWindow& tool = *slot;
    tool.handle([&] {
        // A click may give the keyboard to another window, and a see-through one never has the
        // mouse. The tool is of use without either watcher. An Esc that comes once the tool is
        // seen must find its watcher there. A tool that has the keyboard gives it back when it
        // closes, while the Esc that closed it may still repeat: that press goes to no window.
        tool.escape_watcher_ =
            os::EscapeWatcher::create(tool.calling(&ToolWindow::on_escape_anywhere),
                                      os::KeyPassing::HoldBack)
                .value_or(nullptr);
        tool.on_tick();
        tool.show();
        tool.timer_ = os::Timer::create(tick_period, tool.calling(&ToolWindow::on_tick));
        if (description.see_through)
            tool.wheel_watcher_ =
                os::WheelWatcher::create(tool.calling(&ToolWindow::on_wheel)).value_or(nullptr);
    });
}

void ToolWindow::handle(const std::function<void()>& handler) {
    // Windows delivers some events from inside the calls that a handler makes.
    bool is_outermost = !std::exchange(is_handling_, true);
    if (auto handled = base::guarded(handler); !handled) {
        description_.logger.error("closed after a failure: {}", handled.error().message);
        close();
    }
    if (!is_outermost)
        return;
    is_handling_ = false;
    if (is_closed_)
        slot_.reset();
}

// The watcher hears the key before it has a destination. Were the tool gone by then, the key would
// go to the window that lay beneath, and end the slide show or the drawing there.
void ToolWindow::on_escape_anywhere() {
    if (escape_delay_)
        return;
    escape_delay_ = os::Timer::create(key_delivery_time, calling(&ToolWindow::on_escape));
}

void ToolWindow::freeze() {
    timer_.reset();
    escape_delay_.reset();
    escape_watcher_.reset();
    wheel_watcher_.reset();
}

base::Result<os::PhysicalPoint> ToolWindow::pointer_position() const {
    auto pointer = TRY(os::cursor_screen_position());
    auto bounds = window_->bounds();
    return os::PhysicalPoint{pointer.x - bounds.x, pointer.y - bounds.y};
}
