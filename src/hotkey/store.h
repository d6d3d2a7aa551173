#pragma once

#include <host/app.h>

namespace hotkey {

struct Hotkey {
    std::string name;
    /// The accelerator, such as "Ctrl+Alt+z".
    std::optional<std::string> value{};
    /// The last attempt to register it failed.
    bool conflict = false;

    static base::Result<Hotkey> from_value(const host::Json& value);
    bool operator==(const Hotkey&) const = default;
};

void to_json(host::Json& value, const Hotkey& hotkey);

// The table in "hotkeys.json". A record that cannot be read is logged and counts as missing. After
// a failed save the table keeps the new records for this run. Any thread.
namespace store {

/// Adds the default records that are missing. It must come before any other use of the table.
void init_default_hotkeys(host::App& app);

/// A name without a record has no accelerator.
Hotkey get_hotkey(host::App& app, const std::string& name);
base::Result<> set_hotkey(host::App& app, const Hotkey& hotkey);
std::vector<Hotkey> list_hotkeys(host::App& app);

/// Writes the given records; without any, goes back to exactly the default table.
base::Result<> reset_hotkeys(host::App& app, const std::optional<std::vector<Hotkey>>& hotkeys);

} // namespace store
} // namespace hotkey
