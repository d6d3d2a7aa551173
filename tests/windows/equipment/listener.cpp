// Another program that the user works in, such as the slides. It says on stderr what reaches its
// window: "key N" for each key pressed and "key N up" for each released (N is the virtual-key
// code), "click" for the left button, and "focus" and "blur" as it gets and loses the keyboard.
#include <windows.h>

#include <cstdio>

int main() {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    WNDCLASSW type{};
    type.lpszClassName = L"listener";
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    type.lpfnWndProc = [](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> LRESULT {
        if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN)
            std::fprintf(stderr, "key %u\n", static_cast<unsigned>(wparam));
        else if (message == WM_KEYUP || message == WM_SYSKEYUP)
            std::fprintf(stderr, "key %u up\n", static_cast<unsigned>(wparam));
        else if (message == WM_LBUTTONDOWN)
            std::fputs("click\n", stderr);
        else if (message == WM_SETFOCUS || message == WM_KILLFOCUS)
            std::fputs(message == WM_SETFOCUS ? "focus\n" : "blur\n", stderr);
        else if (message == WM_DESTROY)
            PostQuitMessage(0);
        std::fflush(stderr);
        return DefWindowProcW(window, message, wparam, lparam);
    };
    RegisterClassW(&type);
    CreateWindowExW(0, type.lpszClassName, L"listener", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300,
                    800, 500, nullptr, nullptr, nullptr, nullptr);
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;)
        DispatchMessageW(&message);
}
