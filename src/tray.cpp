/*
 * Shows the tray icon with a menu in the chosen language and carries out menu choices. Choices
 * arrive as ids at on_menu_event, which looks them up in one table of actions. The icon lives in
 * the app's state, from create_tray until the exit handler destroys it. A change of language
 * replaces the whole menu instead of editing its items.
 */
#include "tray.h"

#include "config.h"
#include "window/countdown.h"
#include "window/magnifier.h"
#include "window/screenzoom.h"
#include "window/settings.h"
#include "window/spotlight.h"
#include "window/toolbar.h"

#include <base/log.h>
#include <os/menu.h>

namespace tray {
namespace {

constexpr base::Logger logger{"pellow_desktop_lib::tray"};

struct State {
    std::unique_ptr<os::Tray> icon;
};

struct Label {
    std::string_view key;
    std::string_view english;
    std::string_view chinese;
};

// The keys are for looking up texts and are separate from the ids of the menu items. The first
// entry serves the tooltip.
constexpr Label labels[] = {
    {"app_name", "GlintPoint", "pellow鼠标助手"},
    {"settings", "Open Settings", "打开设置"},
    {"draw", "Draw", "画笔"},
    {"screenzoom", "Screen Zoom", "屏幕放大"},
    {"countdown", "Countdown", "倒计时"},
    {"magnifier", "Magnifier", "放大镜"},
    {"spotlight", "Spotlight", "聚光灯"},
    {"quit", "Quit", "退出"},
};

// Only "en" selects English; any other language gets the Chinese text. A key without an entry is
// returned itself, so the item still has a label.
std::string menu_label(std::string_view language, std::string_view key) {
    for (const auto& label : labels) {
        if (label.key == key)
            return std::string(language == "en" ? label.english : label.chinese);
    }
    return std::string(key);
}

std::string resolve_language(host::App& app) {
    // Decides the default for when no language is stored. The dots on both sides ask for a whole
    // inner part: "a.glintpoint.b" matches, "a.glintpoint" does not.
    bool is_glintpoint = app.context().identifier.find(".glintpoint.") != std::string::npos;
    auto language = config::store(app).read_or<std::string>("lang", is_glintpoint ? "en" : "zh");
    logger.info("Tray language: {}", language);
    return language;
}

os::Menu build_menu(std::string_view language) {
    // The id must match a key in actions, and the key must match one in labels. The drawing item
    // has "darw" for the one and "draw" for the other, so the two spellings cannot be swapped.
    auto item = [&](const char* id, const char* key) {
        return os::MenuItem{id, menu_label(language, key)};
    };
    const os::MenuItem separator{.is_separator = true};
    return {
        item("settings", "settings"),   separator,
        item("darw", "draw"),           item("screenzoom", "screenzoom"),
        item("countdown", "countdown"), item("magnifier", "magnifier"),
        item("spotlight", "spotlight"), separator,
        item("quit", "quit"),
    };
}

void on_tray_icon_event(host::App& app) {
    settings::show_settings_window(app);
}

void quit(host::App& app) {
    logger.info("============== Quit App ==============");
    // On its way out the host closes the windows and releases the hotkeys, whatever fails.
    app.app_exit(0);
}

// The toolbar entries have no item in the tray's menu and are reached only through on_menu_event.
// The keys are views, which is fine for literals because they last as long as the program.
const std::map<std::string_view, void (*)(host::App&)> actions{
    {"settings", on_tray_icon_event},
    {"darw", [](host::App& app) { toolbar::start_drawing_tool(app, "hotkey_tool_darw"); }},
    {"screenzoom", screenzoom::open_screenzoom},
    {"countdown", countdown::open_countdown_window},
    {"magnifier", magnifier::toggle_magnifier},
    {"spotlight", spotlight::toggle_spotlight},
    {"toolbar_expanded", [](host::App& app) { toolbar::set_toolbar_expanded(app, true); }},
    {"toolbar_unexpanded", [](host::App& app) { toolbar::set_toolbar_expanded(app, false); }},
    {"toolbar_invisible",
     [](host::App& app) { toolbar::switch_tool(app, "hotkey_toolbar_toggle"); }},
    {"quit", quit},
};

} // namespace

base::Result<> create_tray(host::App& app) {
    auto language = resolve_language(app);
    // The tray is created before the state is stored, so a failure returns without leaving a State
    // behind.
    auto& state = app.manage<State>(TRY(os::Tray::create({
        .tooltip = menu_label(language, "app_name"),
        .menu = build_menu(language),
        .on_choice = [&app](const std::string& id) { on_menu_event(app, id); },
        .on_click = [&app] { on_tray_icon_event(app); },
    })));
    // Only the icon is destroyed here. The State stays with a null pointer, which update_tray_menu
    // has to expect.
    app.on_exit([&state] { state.icon.reset(); });
    return {};
}

void update_tray_menu(host::App& app) {
    os::ui_dispatch([&] {
        auto menu = build_menu(resolve_language(app));
        // Empty once the exit handler has run; the new menu is then dropped.
        if (auto& icon = app.state<State>().icon)
            icon->replace_menu(std::move(menu));
    });
}

void on_menu_event(host::App& app, const std::string& id) {
    // An id without an action is ignored.
    if (auto action = actions.find(id); action != actions.end())
        action->second(app);
}

} // namespace tray
