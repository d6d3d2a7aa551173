// Holds a key as a hand does: presses it, and presses it again as the system's own repeat would,
// 300 ms later and then 30 times a second, until it lets it go. It says "down" on stderr once the
// key is down.
// Usage: repeat_key <virtual-key code> <milliseconds held>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

void send(WORD key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

} // namespace

int main(int count, char** arguments) {
    if (count != 3)
        return 2;
    auto key = static_cast<WORD>(std::atoi(arguments[1]));
    auto held = static_cast<ULONGLONG>(std::atoi(arguments[2]));
    auto start = GetTickCount64();
    send(key, 0);
    std::fputs("down\n", stderr);
    std::fflush(stderr);
    Sleep(300);
    while (GetTickCount64() - start < held) {
        send(key, 0);
        Sleep(33);
    }
    send(key, KEYEVENTF_KEYUP);
    return 0;
}
