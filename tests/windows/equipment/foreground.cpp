// Prints the X11 window that shows the window in front, to which Windows gives the keyboard, or
// nothing when that window has none of its own.
#include <windows.h>

#include <cstdio>

int main() {
    // Wine's X11 driver keeps the window's number here.
    auto x_window =
        reinterpret_cast<UINT_PTR>(GetPropA(GetForegroundWindow(), "__wine_x11_whole_window"));
    if (x_window)
        std::printf("%llu\n", static_cast<unsigned long long>(x_window));
}
