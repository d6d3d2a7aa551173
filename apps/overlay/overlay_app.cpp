#include "overlay_app.h"

#include <base/failure.h>
#include <os/ui_access.h>
#include <system_cursor/system_cursor.h>

#include <utility>

namespace overlay {
namespace {

using namespace std::chrono_literals;

// Windows tells of a move before the pointer has its new position, and neither system tells of a
// program that sets the pointer or hides it. So turns are also timed.
constexpr auto moving_period = 1ms;
constexpr auto resting_period = 50ms;
/// How long after its last move the pointer counts as moving.
constexpr auto settling_time = 2 * resting_period;

const os::WindowOptions window_options{
    .label = "cursor",
    .kind = os::WindowKind::Overlay,
    .bounds = Placement{}.window_bounds({}),
    .transparent = true,
    .always_on_top = true,
    .in_taskbar = false,
    .click_through = true,
};

} // namespace

OverlayApp::OverlayApp(const Program& program)
    : program_(program),
      raises_itself_(!program.is_top || !os::has_ui_access()),
      window_(base::must(os::Window::create(window_options, window_events()))),
      imaging_(base::must(d2d::create_wic_factory())),
      render_target_(base::must(d2d::create_render_target(*window_))) {
    // Without it the skin still follows the pointer, but knows nothing of the buttons.
    if (auto mouse = os::MouseWatcher::create(mouse_events()))
        mouse_ = std::move(*mouse);
    request_turn();
}

void OverlayApp::request_exit() {
    exit_requested_ = true;
    switch_system_pointer(true);
    os::ui_loop_exit(0);
}

os::WindowEvents OverlayApp::window_events() {
    auto request_redraw = [this] {
        redraw_requested_ = true;
        request_turn();
    };
    return {
        .on_close_requested =
            [this] {
                logger_.info("CloseRequested");
                request_exit();
            },
        .on_resized =
            [=, this](os::PhysicalSize size) {
                logger_.info("Resized(PhysicalSize {{ width: {}, height: {} }})", size.width,
                             size.height);
                request_redraw();
            },
        .on_scale_changed =
            [=, this](double scale) {
                logger_.info("ScaleFactorChanged {{ scale_factor: {} }}", base::debug_text(scale));
                request_redraw();
            },
    };
}

os::MouseEvents OverlayApp::mouse_events() {
    return {
        .on_move =
            [this] {
                last_move_time_ = std::chrono::steady_clock::now();
                // A release that the watcher missed would leave the skin showing the button held.
                if (button_state_ != ButtonState::Normal && !os::is_any_mouse_button_down())
                    set_button_state(ButtonState::Normal);
                else
                    update_overlay();
            },
        .on_press = [this](os::ButtonEvent event) { on_press(event); },
        .on_release = [this](os::ButtonEvent) { set_button_state(ButtonState::Normal); },
    };
}

void OverlayApp::on_press(const os::ButtonEvent& event) {
    if (event.button == os::MouseButton::Left) {
        if (settings_.three_tap && triple_click_.press(event.time))
            toggle_window();
        set_button_state(ButtonState::Left);
    } else if (event.button == os::MouseButton::Right) {
        set_button_state(ButtonState::Right);
    }
}

void OverlayApp::set_button_state(ButtonState state) {
    if (std::exchange(button_state_, state) != state)
        redraw_requested_ = true;
    update_overlay();
}

void OverlayApp::toggle_window() {
    bool was_visible = window_->is_visible();
    set_window_visible(!was_visible);
    toggled_off_ = was_visible;
}

void OverlayApp::set_window_visible(bool visible) {
    if (!visible)
        return window_->hide();
    window_->show(os::Focus::Leave);
    toggled_off_ = false;
}

void OverlayApp::request_turn() {
    if (std::exchange(turn_requested_, true))
        return;
    os::ui_loop_post([this] {
        turn_requested_ = false;
        update_overlay();
    });
}

void OverlayApp::update_overlay() {
    if (exit_requested_)
        return;
    load_new_skin();
    bool redrawn = std::exchange(redraw_requested_, false);
    if (redrawn || draw_failed_)
        redraw();

    auto pointer = os::cursor_screen_position();
    auto now = std::chrono::steady_clock::now();
    bool moved = pointer && *pointer != last_pointer_;
    if (moved) {
        last_pointer_ = *pointer;
        last_move_time_ = now;
    }
    bool moving = now - last_move_time_ < settling_time;

    if (moved || redrawn || is_displaced())
        follow_pointer(moved);
    else if (!moving && !settings_.always_visible)
        follow_system_pointer_showing();
    switch_system_pointer(pointer.has_value());
    set_pace(moving);
}

void OverlayApp::load_new_skin() {
    auto skin = std::exchange(new_skin_, std::nullopt);
    if (!skin || *skin == current_skin_)
        return;
    current_skin_ = std::move(*skin);
    logger_.info("changed: {}", debug_text(current_skin_));
    images_ = {}; // Two skins at once would take twice the memory.
    images_ = SkinImages(current_skin_, *imaging_, logger_);
    redraw_requested_ = true;
}

void OverlayApp::redraw() {
    auto earlier =
        std::exchange(placement_, Placement::of(current_skin_, settings_.size, settings_.position));
    if (placement_.window_size() != earlier.window_size()) {
        follow_pointer(false);
        base::must(render_target_->resize(placement_.window_size()));
    }

    auto frame = draw_frame();
    if (!frame && !draw_failed_)
        logger_.error("draw error: {}", base::debug_text(frame.error()));
    draw_failed_ = !frame;
}

base::Result<> OverlayApp::draw_frame() {
    TRY(images_.fit(placement_.side, *imaging_, *render_target_));
    auto* bitmap = images_.bitmap(settings_.click_effect ? button_state_ : ButtonState::Normal);
    if (!bitmap) {
        logger_.debug("bitmap is None");
        return render_target_->clear_target();
    }
    auto opacity = static_cast<float>(settings_.opacity > 0 ? std::min(settings_.opacity, 1.0) : 0);
    logger_.debug("render_bitmap {}, {}", opacity, settings_.position);
    return render_target_->draw_bitmap(*bitmap, opacity, placement_.mirror);
}

void OverlayApp::follow_pointer(bool moved) {
    auto bounds = placement_.window_bounds(last_pointer_.value_or(os::PhysicalPoint{}));
    if (raises_itself_)
        window_->set_bounds_and_raise(bounds);
    else
        window_->set_bounds(bounds);
    if (moved && !std::exchange(shown_, true)) {
        set_window_visible(true);
        if (program_.is_top)
            logger_.debug("set_visible true");
    }
}

/// The system moves windows off a monitor that goes away, and a window manager may place a window
/// anew each time it is shown. The pointer may not move for a while after either.
bool OverlayApp::is_displaced() const {
    return window_->is_visible() &&
           window_->bounds() !=
               placement_.window_bounds(last_pointer_.value_or(os::PhysicalPoint{}));
}

/// Where a program hides the resting pointer, as a video player does, the skin goes with it.
void OverlayApp::follow_system_pointer_showing() {
    auto info = system_cursor::cursor_info();
    if (!info || info->is_showing() == shown_)
        return;
    logger_.info("cursor info: {}", debug_text(*info));
    shown_ = info->is_showing();
    set_window_visible(shown_);
}

/// Whatever the setting says, the system pointer goes only while the skin really stands in for it.
void OverlayApp::switch_system_pointer(bool pointer_readable) {
    bool skin_stands_in = !exit_requested_ && pointer_readable && !toggled_off_ && !draw_failed_ &&
                          images_.has_picture() && placement_.marks_pointer(settings_.opacity);
    bool visible = settings_.system_cursor_visible || !skin_stands_in;
    if (std::exchange(system_pointer_visible_, visible) != visible)
        system_cursor::apply_system_cursor_visibility(visible);
}

void OverlayApp::set_pace(bool moving) {
    if (std::exchange(moving_, moving) != moving || !timer_)
        timer_ = os::Timer::create(moving ? moving_period : resting_period,
                                   [this] { update_overlay(); });
}

} // namespace overlay
