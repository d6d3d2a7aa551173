#pragma once

#include <base/result.h>
#include <os/geometry.h>

#include <chrono>
#include <functional>
#include <memory>

namespace os {

enum class MouseButton { Left, Right, Middle };

struct Wheel {
    /// 120 per notch, positive away from the user.
    int delta = 0;
    bool alt = false;
};

struct ButtonEvent {
    MouseButton button{};
    PhysicalPoint position;
    /// When it happened, however late it is delivered.
    std::chrono::steady_clock::time_point time;
};

struct MouseEvents {
    /// Moves that follow each other faster than they are handled arrive as one.
    std::function<void()> on_move{};
    std::function<void(ButtonEvent)> on_press{};
    std::function<void(ButtonEvent)> on_release{};
};

/// Sees the mouse anywhere on the desktop until it is destroyed. It never holds input back: the
/// events are queued, and reach the handlers on the UI thread.
class MouseWatcher {
public:
    static base::Result<std::unique_ptr<MouseWatcher>> create(MouseEvents events);
    virtual ~MouseWatcher() = default;
};

/// Sees the vertical wheel, whichever program has the pointer, until it is destroyed.
class WheelWatcher {
public:
    static base::Result<std::unique_ptr<WheelWatcher>> create(std::function<void(Wheel)> on_wheel);
    virtual ~WheelWatcher() = default;
};

/// What becomes of a key that a watcher has seen.
enum class KeyPassing {
    /// It still reaches the window that has the keyboard.
    PassOn,
    /// It reaches no window, unless another program has taken it for itself first. Nor do the
    /// repeats and the release of a press that was held back, even once the watcher has gone, for
    /// as long as the key stays down, up to `held_key_limit`.
    HoldBack,
};

/// Longer than a person holds a key down.
inline constexpr std::chrono::seconds held_key_limit{30};

/// Sees every press of Esc, with any modifiers, however short and whichever window has the
/// keyboard, until it is destroyed.
class EscapeWatcher {
public:
    static base::Result<std::unique_ptr<EscapeWatcher>> create(
        std::function<void()> on_escape, KeyPassing passing = KeyPassing::PassOn);
    virtual ~EscapeWatcher() = default;
};

/// Keeps the repeats of an Esc press that is down now from every window until the key is up, up to
/// `held_key_limit`, as a watcher that holds the key back does once it has gone; its release too,
/// but on Windows, where a release that no program has had leaves the key down for every program:
/// there the release reaches the window that has the keyboard. Does nothing while Esc is up. For a
/// window that took the press itself and is about to give the keyboard back.
base::Result<> hold_back_held_escape();

/// The user's limits for two presses to make a double click.
struct DoubleClickLimits {
    std::chrono::milliseconds time{};
    /// The box that is centred on the first press.
    PhysicalSize box;
};

DoubleClickLimits double_click_limits();

/// Whether the system counts any of the buttons that a `MouseWatcher` tells of as down. A watcher
/// may miss a release that the system has had: Windows lets input past a hook that is slow to
/// answer.
bool is_any_mouse_button_down();

} // namespace os
