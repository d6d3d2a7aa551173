#pragma once

#include "placement.h"
#include "program.h"
#include "skin_images.h"
#include "triple_click.h"

#include <cursor_link/action.h>
#include <os/event_loop.h>
#include <os/input.h>
#include <os/window.h>

namespace overlay {

/// The window that carries the skin on the pointer. Events and messages only change what is wanted;
/// a turn (`update_overlay`) follows each of them and makes it so. For the UI thread.
class OverlayApp {
public:
    explicit OverlayApp(const Program& program);
    OverlayApp(const OverlayApp&) = delete;
    OverlayApp& operator=(const OverlayApp&) = delete;

    void handle_message(const cursor_link::Action& action);

    /// Gives the system pointer back at once, and ends the event loop.
    void request_exit();

private:
    os::WindowEvents window_events();
    os::MouseEvents mouse_events();

    // In messages.cpp.
    void apply(const cursor_link::Init& message);
    void apply(const cursor_link::ChangeSkin& message);
    void apply(const cursor_link::ChangeSize& message);
    void apply(const cursor_link::ChangeOpacity& message);
    void apply(const cursor_link::ChangePosition& message);
    void apply(const cursor_link::ChangeAlwaysVisible& message);
    void apply(const cursor_link::ChangeThreeTap& message);
    void apply(const cursor_link::ChangeSystemCursorVisible& message);
    void apply(const cursor_link::ChangeContentProtected& message);
    void apply(const cursor_link::ChangeClickEffect& message);
    void apply(const cursor_link::ToggleVisible& message);

    void on_press(const os::ButtonEvent& event);
    void set_button_state(ButtonState state);
    void toggle_window();
    void set_window_visible(bool visible);

    /// A turn after what is already queued, so that a burst of messages is drawn once.
    void request_turn();
    void update_overlay();
    void load_new_skin();
    void redraw();
    base::Result<> draw_frame();
    bool is_displaced() const;
    void follow_pointer(bool moved);
    void follow_system_pointer_showing();
    void switch_system_pointer(bool pointer_readable);
    void set_pace(bool moving);

    const Program& program_;
    const base::Logger& logger_ = program_.logger;
    const bool raises_itself_;

    cursor_link::Init settings_;
    /// Waits here for the next turn to load it.
    std::optional<cursor_link::SkinData> new_skin_;
    ButtonState button_state_ = ButtonState::Normal;
    TripleClick triple_click_;
    bool redraw_requested_ = false;
    bool turn_requested_ = false;
    bool exit_requested_ = false;

    cursor_link::SkinData current_skin_;
    Placement placement_;
    bool draw_failed_ = false;
    std::optional<os::PhysicalPoint> last_pointer_;
    std::chrono::steady_clock::time_point last_move_time_;
    bool moving_ = false;
    /// Whether the turns last showed or hid the window. A toggle leaves this alone, so that a move
    /// does not undo it.
    bool shown_ = false;
    bool toggled_off_ = false;
    /// What the system pointer was last set to.
    std::optional<bool> system_pointer_visible_;

    std::unique_ptr<os::Window> window_;
    std::unique_ptr<d2d::ImagingFactory> imaging_;
    std::unique_ptr<d2d::RenderTarget> render_target_;
    SkinImages images_;
    std::unique_ptr<os::MouseWatcher> mouse_;
    std::unique_ptr<os::Timer> timer_;
};

} // namespace overlay
