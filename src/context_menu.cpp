#include "context_menu.h"

#include "tray.h"

#include <os/menu.h>

using host::Field;

base::Result<ContextMenuItem> ContextMenuItem::from_value(const host::Json& value) {
    return host::read_record(value, "ContextMenuItem", Field{"id", &ContextMenuItem::id},
                             Field{"label", &ContextMenuItem::label});
}

base::Result<ContextMenuPayload> ContextMenuPayload::from_value(const host::Json& value) {
    return host::read_record(value, "ContextMenuPayload",
                             Field{"items", &ContextMenuPayload::items});
}

void open_context_menu(host::Call& call, const ContextMenuPayload& payload) {
    os::Menu menu;
    for (const auto& item : payload.items)
        menu.push_back({item.id, item.label});
    call.app.with_window(call.window, [&](host::Window& window) {
        os::menu_show_context(window.native(), menu, [&app = call.app](const std::string& id) {
            tray::on_menu_event(app, id);
        });
    });
}
