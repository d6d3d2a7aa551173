#include <os/hotkey.h>

#include "display.h"

#include <X11/XF86keysym.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <array>
#include <map>

namespace os {
namespace {

struct KeyRun {
    Key first;
    KeySym symbol;
    int length = 1;
};

constexpr auto key_runs = std::to_array<KeyRun>({
    {Key::A, XK_a, 26},
    {Key::Digit0, XK_0, 10},
    {Key::F1, XK_F1, 24},
    {Key::Numpad0, XK_KP_0, 10},
    {Key::NumpadAdd, XK_KP_Add},
    {Key::NumpadSubtract, XK_KP_Subtract},
    {Key::NumpadMultiply, XK_KP_Multiply},
    {Key::NumpadDivide, XK_KP_Divide},
    {Key::NumpadDecimal, XK_KP_Delete}, // Its other symbol is a comma on many layouts.
    {Key::NumpadEnter, XK_KP_Enter},
    {Key::Space, XK_space},
    {Key::Enter, XK_Return},
    {Key::Tab, XK_Tab},
    {Key::Escape, XK_Escape},
    {Key::Backspace, XK_BackSpace},
    {Key::Insert, XK_Insert},
    {Key::Delete, XK_Delete},
    {Key::Up, XK_Up},
    {Key::Down, XK_Down},
    {Key::Left, XK_Left},
    {Key::Right, XK_Right},
    {Key::Home, XK_Home},
    {Key::End, XK_End},
    {Key::PageUp, XK_Page_Up},
    {Key::PageDown, XK_Page_Down},
    {Key::Backquote, XK_grave},
    {Key::Minus, XK_minus},
    {Key::Equal, XK_equal},
    {Key::BracketLeft, XK_bracketleft},
    {Key::BracketRight, XK_bracketright},
    {Key::Backslash, XK_backslash},
    {Key::Semicolon, XK_semicolon},
    {Key::Quote, XK_apostrophe},
    {Key::Comma, XK_comma},
    {Key::Period, XK_period},
    {Key::Slash, XK_slash},
    {Key::MediaPlayPause, XF86XK_AudioPlay},
    {Key::MediaStop, XF86XK_AudioStop},
    {Key::MediaTrackNext, XF86XK_AudioNext},
    {Key::MediaTrackPrevious, XF86XK_AudioPrev},
    {Key::VolumeUp, XF86XK_AudioRaiseVolume},
    {Key::VolumeDown, XF86XK_AudioLowerVolume},
    {Key::VolumeMute, XF86XK_AudioMute},
});

/// 0 when the keyboard has no such key.
unsigned key_code(Key key) {
    for (const auto& run : key_runs) {
        int offset = static_cast<int>(key) - static_cast<int>(run.first);
        if (offset >= 0 && offset < run.length)
            return XKeysymToKeycode(gtk::x_display(), run.symbol + offset);
    }
    return 0;
}

struct Combination {
    unsigned code = 0;
    unsigned modifiers = 0;
    auto operator<=>(const Combination&) const = default;
};

constexpr unsigned modifiers_that_count = ControlMask | Mod1Mask | ShiftMask | Mod4Mask;

Combination combination_of(Shortcut shortcut) {
    unsigned modifiers = (shortcut.control ? ControlMask : 0) | (shortcut.alt ? Mod1Mask : 0) |
                         (shortcut.shift ? ShiftMask : 0) | (shortcut.super ? Mod4Mask : 0);
    return {key_code(shortcut.key), modifiers};
}

/// From the press of a grabbed key until its release, the server sends us the whole keyboard.
class Keyboard {
public:
    static Keyboard& instance() {
        static auto& keyboard = *new Keyboard;
        return keyboard;
    }

    std::map<Combination, std::function<void()>> handlers;

private:
    Keyboard() {
        auto filter = [](GdkXEvent* native, GdkEvent*, void* keyboard) {
            const auto& event = static_cast<XEvent*>(native)->xkey;
            if (event.type != KeyPress && event.type != KeyRelease)
                return GDK_FILTER_CONTINUE;
            static_cast<Keyboard*>(keyboard)->on_key(event);
            return GDK_FILTER_REMOVE;
        };
        gdk_window_add_filter(gdk_get_default_root_window(), filter, this);
    }

    // GDK has switched on detectable auto-repeat, so a held key repeats only its press. The
    // modifiers are those of the first press: they may come up before the key does.
    void on_key(const XKeyEvent& event) {
        bool is_held_key = held_ && held_->code == event.keycode;
        if (event.type == KeyRelease && is_held_key) {
            if (auto found = handlers.find(*std::exchange(held_, std::nullopt));
                found != handlers.end())
                gtk::raise(found->second);
        } else if (event.type == KeyPress && !is_held_key) {
            Combination pressed{event.keycode, event.state & modifiers_that_count};
            // A menu that opens meanwhile takes the keyboard, and with it the held key's release.
            if (handlers.contains(pressed) && !(held_ && gtk::is_key_down(held_->code)))
                held_ = pressed;
        }
    }

    std::optional<Combination> held_;
};

class KeyGrab final : public Hotkey {
public:
    KeyGrab(Combination combination, std::function<void()> on_release) : combination_(combination) {
        Keyboard::instance().handlers.emplace(combination, std::move(on_release));
    }

    ~KeyGrab() override {
        Keyboard::instance().handlers.erase(combination_);
        for (unsigned locks : lock_states_)
            XUngrabKey(gtk::x_display(), combination_.code, combination_.modifiers | locks,
                       gtk::x_root());
        XSync(gtk::x_display(), False);
    }

    bool take() {
        return gtk::server_accepts([this] {
            for (unsigned locks : lock_states_)
                XGrabKey(gtk::x_display(), combination_.code, combination_.modifiers | locks,
                         gtk::x_root(), False, GrabModeAsync, GrabModeAsync);
        });
    }

private:
    Combination combination_;
    // To the server, Caps Lock and Num Lock are modifiers like any other.
    unsigned num_lock_ = XkbKeysymToModifiers(gtk::x_display(), XK_Num_Lock);
    std::array<unsigned, 4> lock_states_{0, LockMask, num_lock_, LockMask | num_lock_};
};

} // namespace

base::Result<std::unique_ptr<Hotkey>> Hotkey::create(Shortcut shortcut,
                                                     std::function<void()> on_release) {
    auto combination = combination_of(shortcut);
    if (combination.code == 0)
        return base::error("the keyboard has no such key");
    if (Keyboard::instance().handlers.contains(combination))
        return base::error("this program already holds the key combination");
    auto grab = std::make_unique<KeyGrab>(combination, std::move(on_release));
    if (!grab->take())
        return base::error("another program holds the key combination");
    return grab;
}

} // namespace os
