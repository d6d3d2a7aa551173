#include "hotkey/handlers.h"

#include "hotkey/groups.h"
#include "screenshot.h"
#include "window/countdown.h"
#include "window/cursor.h"
#include "window/magnifier.h"
#include "window/screenzoom.h"
#include "window/spotlight.h"
#include "window/toolbar.h"

namespace hotkey {
namespace {

void on_skin_toggle_hotkey(host::App& app) {
    if (!base::must(app.state<cursor::CursorState>().send(cursor_link::ToggleVisible{})))
        base::fail("the pipe server has ended");
}

/// The hotkeys that the native side carries out itself. All others go to the toolbar's page.
const std::map<std::string_view, void (*)(host::App&)> native_actions{
    {"hotkey_screenshot", screenzoom::open_screenzoom},
    {"hotkey_screenshot_save", screenshot::save_screenshot},
    {"hotkey_skin_visible_toggle", on_skin_toggle_hotkey},
    {"hotkey_tool_countdown", countdown::open_countdown_window},
    {"hotkey_tool_magnifier", magnifier::toggle_magnifier},
    {"hotkey_tool_spotlight", spotlight::toggle_spotlight},
};

bool starts_no_tool(std::string_view name) {
    return name == "hotkey_toolbar_toggle" || is_in(style_group, name) ||
           is_in(drawing_group, name);
}

} // namespace

void on_hotkey(host::App& app, const std::string& name) {
    if (auto action = native_actions.find(name); action != native_actions.end())
        action->second(app);
    else if (starts_no_tool(name))
        toolbar::switch_tool(app, name);
    else
        toolbar::start_drawing_tool(app, name);
}

} // namespace hotkey
