// Three left clicks where the pointer is, as a busy system hands them on: each is stamped the
// first argument's milliseconds after the one before, but sent the second argument's milliseconds
// after it.
#include <windows.h>

#include <cstdlib>

int main(int count, char** arguments) {
    if (count != 3)
        return 2;
    DWORD stamp_gap = std::strtoul(arguments[1], nullptr, 10);
    DWORD send_gap = std::strtoul(arguments[2], nullptr, 10);
    DWORD first = GetTickCount();
    for (DWORD click = 0; click < 3; ++click) {
        if (click > 0)
            Sleep(send_gap);
        INPUT inputs[2]{};
        for (auto& input : inputs) {
            input.type = INPUT_MOUSE;
            input.mi.time = first + click * stamp_gap;
        }
        inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        if (SendInput(2, inputs, sizeof(INPUT)) != 2)
            return 1;
    }
    return 0;
}
