#pragma once

#include <os/window.h>

#include <windows.h>

namespace os::win32 {

/// For the other Windows backends, which may subclass it. A see-through drawn window is layered
/// and shows nothing until its painter calls `UpdateLayeredWindow`.
HWND native_window(Window& window);

bool is_transparent(const Window& window);

} // namespace os::win32
