#pragma once

#include <os/monitor.h>
#include <os/win32/support.h>

namespace os::win32 {

inline PhysicalRect from_native(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

inline RECT to_native(PhysicalRect rect) {
    return {rect.x, rect.y, rect.right(), rect.bottom()};
}

inline double scale_of(UINT dpi) {
    return static_cast<double>(dpi) / USER_DEFAULT_SCREEN_DPI;
}

Monitor monitor_of(HMONITOR monitor);

/// The class of the window with that label, in whichever of our programs.
std::wstring window_class(std::string_view label);

/// This program's window of that label if it is on the screen, else null. UI thread.
HWND shown_window(std::string_view label);

/// Gives `window` the keyboard, also when another program has it.
void take_foreground(HWND window);

} // namespace os::win32
