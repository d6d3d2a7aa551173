#include <host/shortcuts.h>

#include <gtest/gtest.h>

namespace host {

TEST(Accelerator, ReadsModifiersAndOneKey) {
    using os::Key;
    for (auto [text, shortcut] : std::initializer_list<std::pair<const char*, os::Shortcut>>{
             {"Ctrl+Alt+z", {.key = Key::Z, .control = true, .alt = true}},
             {" keya + SHIFT ", {.key = Key::A, .shift = true}},
             {"CommandOrControl+Digit9", {.key = Key::Digit9, .control = true}},
             {"Cmd+Option+up", {.key = Key::Up, .alt = true, .super = true}},
             {"Ctrl+Space", {.key = Key::Space, .control = true}},
             {"Alt+/", {.key = Key::Slash, .alt = true}},
             {"Shift+_", {.key = Key::Minus, .shift = true}},
             {"Ctrl+Shift+_", {.key = Key::Minus, .control = true, .shift = true}},
             {"F24", {.key = Key::F24}},
             {"Numpad9", {.key = Key::Numpad9}},
         }) {
        auto parsed = shortcut_parse(text);
        EXPECT_TRUE(parsed && *parsed == shortcut) << text;
    }
}

TEST(Accelerator, RefusesEverythingElse) {
    for (auto text : {"", "Ctrl", "Ctrl+", "Ctrl++a", "a+b", "Meta+a", "F0", "F25", "Ctrl+é", "_",
                      "Ctrl+_", "Alt+_", "Shift+-+_"})
        EXPECT_FALSE(shortcut_parse(text)) << text;
}

} // namespace host
