#include <base/text.h>
#include <host/shortcuts.h>

namespace host {
namespace {

using os::Key;
using os::Shortcut;

// All names are in lower case.
const std::map<std::string_view, bool Shortcut::*> modifiers{
    {"ctrl", &Shortcut::control},
    {"control", &Shortcut::control},
    {"cmdorctrl", &Shortcut::control},
    {"cmdorcontrol", &Shortcut::control},
    {"commandorctrl", &Shortcut::control},
    {"commandorcontrol", &Shortcut::control},
    {"alt", &Shortcut::alt},
    {"option", &Shortcut::alt},
    {"shift", &Shortcut::shift},
    {"super", &Shortcut::super},
    {"cmd", &Shortcut::super},
    {"command", &Shortcut::super},
};

/// Each key with its names, separated by blanks.
constexpr std::pair<Key, std::string_view> named_keys[] = {
    {Key::Space, "space"},
    {Key::Enter, "enter return"},
    {Key::Tab, "tab"},
    {Key::Escape, "escape esc"},
    {Key::Backspace, "backspace"},
    {Key::Insert, "insert"},
    {Key::Delete, "delete"},
    {Key::Up, "up arrowup"},
    {Key::Down, "down arrowdown"},
    {Key::Left, "left arrowleft"},
    {Key::Right, "right arrowright"},
    {Key::Home, "home"},
    {Key::End, "end"},
    {Key::PageUp, "pageup"},
    {Key::PageDown, "pagedown"},
    {Key::Backquote, "` backquote"},
    {Key::Minus, "- minus"},
    {Key::Equal, "= equal"},
    {Key::BracketLeft, "[ bracketleft"},
    {Key::BracketRight, "] bracketright"},
    {Key::Backslash, "\\ backslash"},
    {Key::Semicolon, "; semicolon"},
    {Key::Quote, "' quote"},
    {Key::Comma, ", comma"},
    {Key::Period, ". period"},
    {Key::Slash, "/ slash"},
    {Key::NumpadAdd, "numpadadd add"},
    {Key::NumpadSubtract, "numpadsubtract subtract"},
    {Key::NumpadMultiply, "numpadmultiply multiply"},
    {Key::NumpadDivide, "numpaddivide divide"},
    {Key::NumpadDecimal, "numpaddecimal decimal"},
    {Key::NumpadEnter, "numpadenter"},
    {Key::MediaPlayPause, "mediaplaypause"},
    {Key::MediaStop, "mediastop"},
    {Key::MediaTrackNext, "mediatracknext"},
    {Key::MediaTrackPrevious, "mediatrackprevious"},
    {Key::VolumeUp, "volumeup audiovolumeup"},
    {Key::VolumeDown, "volumedown audiovolumedown"},
    {Key::VolumeMute, "volumemute audiovolumemute"},
};

std::map<std::string, Key> all_key_names() {
    std::map<std::string, Key> keys;
    auto add_run = [&keys](std::string_view prefix, Key first, Key last, auto first_name) {
        for (auto key = static_cast<int>(first); key <= static_cast<int>(last); ++key)
            keys.emplace(fmt::format("{}{}", prefix, first_name++), static_cast<Key>(key));
    };
    add_run("", Key::A, Key::Z, 'a');
    add_run("key", Key::A, Key::Z, 'a');
    add_run("", Key::Digit0, Key::Digit9, 0);
    add_run("digit", Key::Digit0, Key::Digit9, 0);
    add_run("f", Key::F1, Key::F24, 1);
    add_run("numpad", Key::Numpad0, Key::Numpad9, 0);
    for (auto [key, names] : named_keys) {
        for (auto name : base::split(names, ' '))
            keys.emplace(name, key);
    }
    return keys;
}

} // namespace

base::Result<Shortcut> shortcut_parse(std::string_view accelerator) {
    static const auto keys = all_key_names();

    Shortcut shortcut;
    int key_count = 0;
    bool is_underscore = false;
    for (auto token : base::split(accelerator, '+')) {
        auto name = base::lower_case(base::trimmed(token));
        if (auto modifier = modifiers.find(name); modifier != modifiers.end()) {
            shortcut.*modifier->second = true;
        } else if (name == "_") {
            is_underscore = true;
            shortcut.key = Key::Minus;
            ++key_count;
        } else if (auto key = keys.find(name); key != keys.end()) {
            shortcut.key = key->second;
            ++key_count;
        } else {
            return base::error("unknown key {}", base::quoted(token));
        }
    }
    if (key_count != 1)
        return base::error("an accelerator needs exactly one key besides its modifiers");
    // Shift with the minus key is recorded as the character it types. Without Shift, "_" is a key
    // of its own on some layouts, which no hotkey can name.
    if (is_underscore && !shortcut.shift)
        return base::error("unknown key {}", base::quoted("_"));
    return shortcut;
}

} // namespace host
