// Plays the user's slides: a window behind all others that shows the BMP file given, if any.
//
// Wine knows only its own windows. Its hotkeys and hooks see real input while one of them has the
// keyboard or lies under the pointer, and its captures show nothing else.
#include <windows.h>

namespace {

/// It leaves out the tray's row, or the window manager would treat it as full screen.
constexpr int top = 24;

} // namespace

int main(int count, char** arguments) {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    static HDC picture = CreateCompatibleDC(nullptr);
    if (count > 1)
        SelectObject(picture,
                     LoadImageA(nullptr, arguments[1], IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    static const int width = GetSystemMetrics(SM_CXSCREEN);
    static const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN) - top;

    WNDCLASSW type{};
    type.lpszClassName = L"backdrop";
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    type.lpfnWndProc = [](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> LRESULT {
        if (message != WM_PAINT)
            return DefWindowProcW(window, message, wparam, lparam);
        PAINTSTRUCT paint;
        RECT place;
        GetWindowRect(window, &place);
        BitBlt(BeginPaint(window, &paint), 0, 0, width, height, picture, place.left, top, SRCCOPY);
        return !EndPaint(window, &paint);
    };
    RegisterClassW(&type);
    // One for each monitor: the window manager would move a window that spans two.
    for (int left = 0; left < GetSystemMetrics(SM_CXVIRTUALSCREEN); left += width)
        CreateWindowExW(WS_EX_APPWINDOW, type.lpszClassName, L"backdrop",
                        WS_POPUP | WS_SYSMENU | WS_VISIBLE, left, top, width, height, nullptr,
                        nullptr, nullptr, nullptr);
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;)
        DispatchMessageW(&message);
}
