// Prints the visible top-level windows, the topmost first: class, left, top, width and height.
#include <windows.h>

#include <cstdio>

int main() {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    auto print = [](HWND window, LPARAM) -> BOOL {
        char name[256];
        RECT at{};
        if (IsWindowVisible(window) && !IsIconic(window) &&
            GetClassNameA(window, name, sizeof name) && GetWindowRect(window, &at))
            std::printf("%s|%ld|%ld|%ld|%ld\n", name, at.left, at.top, at.right - at.left,
                        at.bottom - at.top);
        return TRUE;
    };
    EnumWindows(print, 0);
}
