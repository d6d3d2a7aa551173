// Prints "down" while the system counts a mouse button as held, and "up" otherwise.

#include <windows.h>

#include <cstdio>

int main() {
    bool is_down = GetAsyncKeyState(VK_LBUTTON) < 0 || GetAsyncKeyState(VK_RBUTTON) < 0 ||
                   GetAsyncKeyState(VK_MBUTTON) < 0;
    std::puts(is_down ? "down" : "up");
    return 0;
}
