#pragma once

#include <host/app.h>

// The see-through window on which the user draws over the screen. Any thread.
namespace canvas {

constexpr const char* label = "canvas";

/// The window is made once, hidden, so that its page is ready when the user starts to draw.
void create_canvas_window(host::App& app);

/// Covers the monitor under the pointer and takes the keyboard, or hides.
void show_canvas(host::App& app, bool show);

bool is_canvas_visible(host::App& app);

void set_click_through(host::App& app, bool click_through);

} // namespace canvas
