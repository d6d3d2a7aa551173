#include <os/ui_access.h>

#include <os/win32/support.h>

namespace os {

bool has_ui_access() {
    HANDLE opened = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened))
        return false;
    win32::UniqueHandle token(opened);

    DWORD granted = 0;
    DWORD length = 0;
    return GetTokenInformation(token.get(), TokenUIAccess, &granted, sizeof granted, &length) &&
           granted != 0;
}

} // namespace os
