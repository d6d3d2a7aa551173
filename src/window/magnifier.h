#pragma once

#include "window/tool_window.h"

#include <host/app.h>

// A round lens over a frozen picture of the monitor under the pointer. Any thread.
namespace magnifier {

struct State {
    ToolWindow::Slot window;
};

/// Opens the lens, or closes the open one at once.
void toggle_magnifier(host::App& app);
void close_magnifier(host::App& app);

} // namespace magnifier
