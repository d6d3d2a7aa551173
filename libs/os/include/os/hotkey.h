#pragma once

#include <base/result.h>

#include <compare>
#include <functional>
#include <memory>

namespace os {

/// The letters, the digits, the function keys and the number pad's digits are unbroken runs.
// clang-format off
enum class Key {
    A, Z = A + 25,
    Digit0, Digit9 = Digit0 + 9,
    F1, F24 = F1 + 23,
    Numpad0, Numpad9 = Numpad0 + 9,
    NumpadAdd, NumpadSubtract, NumpadMultiply, NumpadDivide, NumpadDecimal, NumpadEnter,
    Space, Enter, Tab, Escape, Backspace, Insert, Delete,
    Up, Down, Left, Right, Home, End, PageUp, PageDown,
    Backquote, Minus, Equal, BracketLeft, BracketRight, Backslash,
    Semicolon, Quote, Comma, Period, Slash,
    MediaPlayPause, MediaStop, MediaTrackNext, MediaTrackPrevious,
    VolumeUp, VolumeDown, VolumeMute,
};
// clang-format on

struct Shortcut {
    Key key{};
    bool control = false;
    bool alt = false;
    bool shift = false;
    bool super = false;
    auto operator<=>(const Shortcut&) const = default;
};

/// Holds a key combination for the whole desktop until it is destroyed. Caps Lock and Num Lock do
/// not matter. `on_release` is called once per use, when the key comes up; a held key does not
/// repeat.
class Hotkey {
public:
    /// Fails when another program holds the combination, or the keyboard has no such key.
    static base::Result<std::unique_ptr<Hotkey>> create(Shortcut shortcut,
                                                        std::function<void()> on_release);
    virtual ~Hotkey() = default;
};

} // namespace os
