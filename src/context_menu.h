#pragma once

#include <host/command.h>

struct ContextMenuItem {
    std::string id;
    std::string label;

    static base::Result<ContextMenuItem> from_value(const host::Json& value);
};

struct ContextMenuPayload {
    std::vector<ContextMenuItem> items;

    static base::Result<ContextMenuPayload> from_value(const host::Json& value);
};

/// Shows a native menu over the calling window. The choice goes to the tray's handler, not back
/// to the page.
void open_context_menu(host::Call& call, const ContextMenuPayload& payload);
