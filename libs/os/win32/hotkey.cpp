#include <os/hotkey.h>

#include "message_window.h"

#include <os/event_loop.h>

#include <algorithm>

namespace os {
namespace {

using namespace win32;

/// Windows reports only a hotkey's press, so its key is watched from then on.
constexpr std::chrono::milliseconds release_watch_period{4};

/// A row stands for its key and for the keys after it, up to the next row.
constexpr std::pair<Key, UINT> key_codes[] = {
    {Key::A, 'A'},
    {Key::Digit0, '0'},
    {Key::F1, VK_F1},
    {Key::Numpad0, VK_NUMPAD0},
    {Key::NumpadAdd, VK_ADD},
    {Key::NumpadSubtract, VK_SUBTRACT},
    {Key::NumpadMultiply, VK_MULTIPLY},
    {Key::NumpadDivide, VK_DIVIDE},
    {Key::NumpadDecimal, VK_DECIMAL},
    {Key::NumpadEnter, VK_RETURN},
    {Key::Space, VK_SPACE},
    {Key::Enter, VK_RETURN},
    {Key::Tab, VK_TAB},
    {Key::Escape, VK_ESCAPE},
    {Key::Backspace, VK_BACK},
    {Key::Insert, VK_INSERT},
    {Key::Delete, VK_DELETE},
    {Key::Up, VK_UP},
    {Key::Down, VK_DOWN},
    {Key::Left, VK_LEFT},
    {Key::Right, VK_RIGHT},
    {Key::Home, VK_HOME},
    {Key::End, VK_END},
    {Key::PageUp, VK_PRIOR},
    {Key::PageDown, VK_NEXT},
    {Key::Backquote, VK_OEM_3},
    {Key::Minus, VK_OEM_MINUS},
    {Key::Equal, VK_OEM_PLUS},
    {Key::BracketLeft, VK_OEM_4},
    {Key::BracketRight, VK_OEM_6},
    {Key::Backslash, VK_OEM_5},
    {Key::Semicolon, VK_OEM_1},
    {Key::Quote, VK_OEM_7},
    {Key::Comma, VK_OEM_COMMA},
    {Key::Period, VK_OEM_PERIOD},
    {Key::Slash, VK_OEM_2},
    {Key::MediaPlayPause, VK_MEDIA_PLAY_PAUSE},
    {Key::MediaStop, VK_MEDIA_STOP},
    {Key::MediaTrackNext, VK_MEDIA_NEXT_TRACK},
    {Key::MediaTrackPrevious, VK_MEDIA_PREV_TRACK},
    {Key::VolumeUp, VK_VOLUME_UP},
    {Key::VolumeDown, VK_VOLUME_DOWN},
    {Key::VolumeMute, VK_VOLUME_MUTE},
};
static_assert(std::ranges::is_sorted(key_codes));

UINT code_of(Key key) {
    auto [first, code] =
        *std::prev(std::ranges::upper_bound(key_codes, key, {}, &std::pair<Key, UINT>::first));
    return code + (static_cast<UINT>(key) - static_cast<UINT>(first));
}

UINT modifiers_of(Shortcut shortcut) {
    return (shortcut.control ? MOD_CONTROL : 0) | (shortcut.alt ? MOD_ALT : 0) |
           (shortcut.shift ? MOD_SHIFT : 0) | (shortcut.super ? MOD_WIN : 0);
}

class RegisteredHotkey final : public Hotkey {
public:
    static base::Result<std::unique_ptr<Hotkey>> create(Shortcut shortcut,
                                                        std::function<void()> on_release) {
        auto hotkey =
            std::make_unique<RegisteredHotkey>(code_of(shortcut.key), std::move(on_release));
        hotkey->window_ = TRY(
            MessageWindow::create({.class_name = L"hotkey", .parent = HWND_MESSAGE},
                                  std::bind_front(&RegisteredHotkey::on_message, hotkey.get())));
        if (!RegisterHotKey(hotkey->window_->handle(), id, modifiers_of(shortcut) | MOD_NOREPEAT,
                            hotkey->code_))
            return last_error();
        return hotkey;
    }

    RegisteredHotkey(UINT code, std::function<void()> on_release)
        : code_(code), on_release_(std::move(on_release)) {}

    ~RegisteredHotkey() override {
        if (window_)
            UnregisterHotKey(window_->handle(), id);
    }

private:
    static constexpr int id = 1;

    std::optional<LRESULT> on_message(UINT message, WPARAM, LPARAM) {
        if (message != WM_HOTKEY)
            return std::nullopt;
        release_watch_ = Timer::create(release_watch_period, [this] {
            if (GetAsyncKeyState(static_cast<int>(code_)) < 0)
                return;
            release_watch_.reset();
            auto handler = on_release_; // It may destroy this hotkey.
            handler();
        });
        return 0;
    }

    UINT code_;
    std::function<void()> on_release_;
    std::unique_ptr<MessageWindow> window_;
    std::unique_ptr<Timer> release_watch_;
};

} // namespace

base::Result<std::unique_ptr<Hotkey>> Hotkey::create(Shortcut shortcut,
                                                     std::function<void()> on_release) {
    return RegisteredHotkey::create(shortcut, std::move(on_release));
}

} // namespace os
