#pragma once

#include "hotkey/store.h"

// Binds the hotkey table to system-wide shortcuts, and keeps each record's `conflict` flag true to
// the outcome. Any thread. An error means that the table could not be saved.
namespace hotkey {

/// Binds everything but the drawing-mode group. False when one of them cannot fire.
bool register_all_hotkeys(host::App& app);

base::Result<> register_hotkey(host::App& app, const std::string& name, const std::string& value);
base::Result<> unregister_hotkey(host::App& app, const std::string& name);

/// Gives the whole table after the reset.
base::Result<std::vector<Hotkey>> reset_hotkeys(host::App& app,
                                                const std::optional<std::vector<Hotkey>>& hotkeys);

void set_drawing_hotkeys_enabled(host::App& app, bool enabled);

} // namespace hotkey
