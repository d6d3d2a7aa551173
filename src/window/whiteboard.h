#pragma once

#include <host/app.h>

#include <atomic>

// Any thread.
namespace whiteboard {

constexpr const char* label = "whiteboard";

/// Whether the window is held at 16:9, as a picture background needs.
struct WhiteboardAspectState {
    std::atomic<bool> locked = false;
};

/// Opens the board as it last was, unless it is open.
void open_whiteboard_window(host::App& app);
void close_whiteboard_window(host::App& app);

/// Also remembers the choice for the next opening.
void set_whiteboard_fullscreen(host::App& app, bool fullscreen);

void snap_to_aspect_16_9(host::App& app);

} // namespace whiteboard
