#pragma once

#include <host/app.h>

namespace hotkey_conflict {

/// Tells the user that some hotkeys are taken, unless they have switched the notice off.
void open_hotkey_conflict_window(host::App& app);

} // namespace hotkey_conflict
