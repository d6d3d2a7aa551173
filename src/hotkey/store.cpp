#include "hotkey/store.h"

#include <base/log.h>

namespace hotkey {

base::Result<Hotkey> Hotkey::from_value(const host::Json& value) {
    using host::Field;
    return host::read_record(value, "Hotkey", Field{"name", &Hotkey::name},
                             Field{"value", &Hotkey::value}, Field{"conflict", &Hotkey::conflict});
}

void to_json(host::Json& value, const Hotkey& hotkey) {
    value = {{"name", hotkey.name},
             {"value", host::or_null(hotkey.value)},
             {"conflict", hotkey.conflict}};
}

namespace store {
namespace {

constexpr base::Logger logger{"pellow_desktop_lib::hotkey::store"};
constexpr const char* file_name = "hotkeys.json";

const Hotkey default_hotkeys[] = {
    {"hotkey_skin_visible_toggle", "Ctrl+Alt+z"},
    {"hotkey_screenshot", "Ctrl+1"},
    {"hotkey_tool_darw", "Ctrl+2"},
    {"hotkey_tool_rectangle", "Ctrl+3"},
    {"hotkey_tool_arrow", "Ctrl+4"},
    {"hotkey_tool_text", "Ctrl+5"},
    {"hotkey_tool_note", "Ctrl+6"},
    {"hotkey_tool_ellipse"},
    {"hotkey_tool_line"},
    {"hotkey_tool_cloud"},
    {"hotkey_tool_highlight"},
    {"hotkey_tool_laser"},
    {"hotkey_tool_image"},
    {"hotkey_tool_mouse", "Ctrl+Space"},
    {"hotkey_tool_select"},
    {"hotkey_tool_eraser"},
    {"hotkey_tool_magnifier", "Ctrl+7"},
    {"hotkey_tool_spotlight", "Ctrl+8"},
    {"hotkey_tool_whiteboard", "Ctrl+9"},
    {"hotkey_tool_countdown", "Ctrl+0"},
    {"hotkey_tool_undo", "Ctrl+z"},
    {"hotkey_tool_clear", "Alt+r"},
    {"hotkey_toolbar_toggle", "Alt+z"},
    {"hotkey_screenshot_save", "Ctrl+s"},
    {"hotkey_line_draw", "s"},
    {"hotkey_line_dashed", "x"},
    {"hotkey_color_red", "r"},
    {"hotkey_color_yellow", "y"},
    {"hotkey_color_blue", "b"},
    {"hotkey_color_green", "g"},
    {"hotkey_color_black", "h"},
    {"hotkey_color_grey", "w"},
    {"hotkey_color_white", "t"},
    {"hotkey_color_violet", "p"},
};

std::optional<Hotkey> read_entry(const std::string& key, const host::Json& value) {
    auto hotkey = Hotkey::from_value(value);
    if (!hotkey) {
        logger.error("passing over the unreadable hotkey {}: {}", key, hotkey.error().message);
        return std::nullopt;
    }
    return *hotkey;
}

} // namespace

void init_default_hotkeys(host::App& app) {
    host::Store::Entries defaults;
    for (const auto& hotkey : default_hotkeys)
        defaults.emplace(hotkey.name, hotkey);
    if (auto saved = app.store_open_with_defaults(file_name, std::move(defaults)).save(); !saved)
        logger.error("failed to save {}: {}", file_name, saved.error().message);
}

Hotkey get_hotkey(host::App& app, const std::string& name) {
    auto stored = app.store_open(file_name).read(name);
    return stored ? read_entry(name, *stored).value_or(Hotkey{name}) : Hotkey{name};
}

base::Result<> set_hotkey(host::App& app, const Hotkey& hotkey) {
    return reset_hotkeys(app, std::vector{hotkey});
}

std::vector<Hotkey> list_hotkeys(host::App& app) {
    std::vector<Hotkey> hotkeys;
    for (const auto& [key, value] : app.store_open(file_name).entries()) {
        if (auto hotkey = read_entry(key, value))
            hotkeys.push_back(std::move(*hotkey));
    }
    return hotkeys;
}

base::Result<> reset_hotkeys(host::App& app, const std::optional<std::vector<Hotkey>>& hotkeys) {
    auto& table = app.store_open(file_name);
    if (hotkeys) {
        for (const auto& hotkey : *hotkeys)
            table.write(hotkey.name, hotkey, host::Save::Explicitly);
        return table.save();
    }
    table.reset();
    TRY(table.save());
    logger.info("hotkeys reset");
    return {};
}

} // namespace store
} // namespace hotkey
