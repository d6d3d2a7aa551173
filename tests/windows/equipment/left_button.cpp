// Presses the left button or lets it go, as the mouse does: "down" or "up".

#include <windows.h>

#include <cstring>

int main(int count, char** arguments) {
    if (count != 2)
        return 2;
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags =
        std::strcmp(arguments[1], "down") == 0 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    return SendInput(1, &input, sizeof input) == 1 ? 0 : 1;
}
