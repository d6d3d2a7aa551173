// Ends the menu that is open, as the system does when another window takes over, without a key or
// a click. Fails where no menu is open.

#include <windows.h>

int main() {
    HWND menu = FindWindowA("#32768", nullptr);
    if (!menu || !IsWindowVisible(menu))
        return 1;
    // A menu's loop ends on this message, whichever of its thread's windows it is for.
    DWORD thread = GetWindowThreadProcessId(menu, nullptr);
    return PostThreadMessageA(thread, WM_CANCELMODE, 0, 0) ? 0 : 1;
}
