#pragma once

#include <host/app.h>

namespace tray {

/// UI thread.
base::Result<> create_tray(host::App& app);

/// Builds the menu again in the stored language. The tooltip keeps the language of the start.
void update_tray_menu(host::App& app);

/// Carries out an item of the tray's menu or of a page's context menu. UI thread.
void on_menu_event(host::App& app, const std::string& id);

} // namespace tray
