#pragma once

#include <host/app.h>

/// Opens a small centred window that stays on top and shows the page "/<label>", unless it is
/// open. Any thread.
void open_notice_window(host::App& app, const std::string& label);
