// Another program with a global hotkey: it holds Ctrl+Alt+H for as long as it runs.

#include <windows.h>

#include <cstdio>

int main() {
    if (!RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, 'H'))
        return 1;
    std::fputs("holding\n", stderr);
    std::fflush(stderr);
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
    }
    return 0;
}
