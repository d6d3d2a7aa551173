// Prints the visible top-level windows, the topmost first: class, left, top, width and height, and
// the X window that shows it, 0 for none.
#include <windows.h>

#include <cstdint>
#include <cstdio>

int main() {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    auto print = [](HWND window, LPARAM) -> BOOL {
        char name[256];
        RECT at{};
        // Wine keeps the X window of each of its windows in this property.
        auto shown_by =
            reinterpret_cast<std::uintptr_t>(GetPropA(window, "__wine_x11_whole_window"));
        if (IsWindowVisible(window) && !IsIconic(window) &&
            GetClassNameA(window, name, sizeof name) && GetWindowRect(window, &at))
            std::printf("%s|%ld|%ld|%ld|%ld|%#llx\n", name, at.left, at.top, at.right - at.left,
                        at.bottom - at.top, static_cast<unsigned long long>(shown_by));
        return TRUE;
    };
    EnumWindows(print, 0);
}
