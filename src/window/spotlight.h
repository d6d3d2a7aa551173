#pragma once

#include "window/tool_window.h"

#include <host/app.h>

#include <atomic>

// A dark veil over the monitor under the pointer, with a bright circle that follows the pointer.
namespace spotlight {

struct State {
    /// The circle's radius in physical pixels.
    std::atomic<float> size = 0;
    /// The veil's darkness in percent.
    std::atomic<float> opacity = 0;
    ToolWindow::Slot window;
};

/// Opens the spotlight, or closes the open one. Any thread.
void toggle_spotlight(host::App& app);

} // namespace spotlight
