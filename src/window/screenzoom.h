#pragma once

#include "window/tool_window.h"

#include <host/app.h>

// A magnified, frozen picture of the monitor under the pointer. A left click keeps it as it is, to
// be drawn on. Any thread.
namespace screenzoom {

struct State {
    ToolWindow::Slot window;
};

/// Does nothing while the zoom is open.
void open_screenzoom(host::App& app);
void close_screenzoom(host::App& app);

} // namespace screenzoom
