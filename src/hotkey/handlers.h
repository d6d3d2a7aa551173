#pragma once

#include <host/app.h>

namespace hotkey {

/// Does what the hotkey of that name stands for. It runs on a worker, and may block there.
void on_hotkey(host::App& app, const std::string& name);

} // namespace hotkey
