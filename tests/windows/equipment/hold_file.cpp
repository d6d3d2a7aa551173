// Another program that holds the file given open, as a running program holds its own, for as long
// as it runs: others may read the file, and nobody may write, replace or remove it.

#include <windows.h>

#include <cstdio>

int main(int count, char** arguments) {
    if (count != 2)
        return 2;
    HANDLE file = CreateFileA(arguments[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    std::fputs("holding\n", stderr);
    std::fflush(stderr);
    Sleep(INFINITE);
}
