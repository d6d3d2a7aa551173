#include "screen.h"

#include <shellscalingapi.h>

namespace os {

Monitor win32::monitor_of(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    UINT dpi = 0;
    if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpi, &dpi)) || dpi == 0)
        dpi = USER_DEFAULT_SCREEN_DPI;
    return {from_native(info.rcMonitor), scale_of(dpi)};
}

std::wstring win32::window_class(std::string_view label) {
    return L"GlintPoint." + to_wide(label);
}

HWND win32::shown_window(std::string_view label) {
    auto name = window_class(label);
    for (HWND found = nullptr; (found = FindWindowExW(nullptr, found, name.c_str(), nullptr));) {
        if (GetWindowThreadProcessId(found, nullptr) == GetCurrentThreadId() &&
            IsWindowVisible(found) && !IsIconic(found))
            return found;
    }
    return nullptr;
}

void win32::take_foreground(HWND window) {
    if (SetForegroundWindow(window))
        return;
    // Only the program of the last input may take the foreground, and a hotkey's release goes to
    // whoever has it. An input event that does nothing makes the last input ours.
    INPUT nothing{};
    nothing.type = INPUT_MOUSE;
    SendInput(1, &nothing, sizeof nothing);
    SetForegroundWindow(window);
}

std::vector<Monitor> monitors() {
    std::vector<Monitor> all{monitor_at_point({0, 0})}; // The primary monitor holds the origin.
    auto add = [](HMONITOR handle, HDC, RECT*, LPARAM list) -> BOOL {
        auto& found = *reinterpret_cast<std::vector<Monitor>*>(list);
        if (auto monitor = win32::monitor_of(handle); monitor.bounds != found.front().bounds)
            found.push_back(monitor);
        return TRUE;
    };
    EnumDisplayMonitors(nullptr, nullptr, add, reinterpret_cast<LPARAM>(&all));
    return all;
}

Monitor monitor_at_point(PhysicalPoint point) {
    return win32::monitor_of(MonitorFromPoint({point.x, point.y}, MONITOR_DEFAULTTONEAREST));
}

base::Result<PhysicalPoint> cursor_screen_position() {
    POINT point{};
    if (!GetCursorPos(&point))
        return win32::last_error();
    return PhysicalPoint{point.x, point.y};
}

bool is_compositing() {
    return true; // Always, since Windows 8.
}

} // namespace os
