// Clicks the button of the given text, without its "&", in a visible window of any program, as a
// person would. Fails where no such button is shown and enabled.

#include <windows.h>

#include <string>

namespace {

struct Search {
    std::string text;
    HWND button = nullptr;
};

std::string text_of(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    std::string plain;
    for (const char* letter = text; *letter; ++letter) {
        if (*letter != '&')
            plain += *letter;
    }
    return plain;
}

BOOL CALLBACK find_in(HWND child, LPARAM data) {
    auto& search = *reinterpret_cast<Search*>(data);
    char type[64] = {};
    GetClassNameA(child, type, sizeof type);
    if (lstrcmpiA(type, "Button") == 0 && IsWindowVisible(child) && IsWindowEnabled(child) &&
        text_of(child) == search.text) {
        search.button = child;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK find_under(HWND window, LPARAM data) {
    if (IsWindowVisible(window))
        EnumChildWindows(window, find_in, data);
    return reinterpret_cast<Search*>(data)->button == nullptr;
}

} // namespace

int main(int count, char** arguments) {
    if (count != 2)
        return 2;
    Search search{arguments[1]};
    EnumWindows(find_under, reinterpret_cast<LPARAM>(&search));
    if (!search.button)
        return 1;
    PostMessageA(search.button, BM_CLICK, 0, 0);
    return 0;
}
