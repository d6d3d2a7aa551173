#include <os/version.h>

#include <base/text.h>
#include <os/win32/support.h>

namespace os {
namespace {

std::optional<std::string> read_registry_string(const wchar_t* name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Microsoft\Windows NT\CurrentVersion)", 0,
                      KEY_READ, &opened) != ERROR_SUCCESS)
        return std::nullopt;
    win32::Unique<HKEY, RegCloseKey> key(opened);

    std::wstring text;
    DWORD bytes = 2048;
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA) {
        text.resize(bytes / sizeof(wchar_t) + 1);
        status = RegQueryValueExW(key.get(), name, nullptr, nullptr,
                                  reinterpret_cast<BYTE*>(text.data()), &bytes);
    }
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    text.resize(bytes / sizeof(wchar_t));
    text.erase(text.find_last_not_of(L'\0') + 1);
    return win32::to_utf8(text);
}

bool is_windows_11() {
    constexpr std::uint64_t first_build = 22000;
    auto text = os_build_number().value_or("");
    auto build = base::whole_number(text.substr(text.starts_with('+') ? 1 : 0));
    return build >= first_build && build <= UINT32_MAX;
}

} // namespace

std::optional<std::string> os_build_number() {
    return read_registry_string(L"CurrentBuildNumber");
}

std::optional<std::string> os_long_version() {
    auto name = read_registry_string(L"ProductName");
    // The registry of Windows 11 still calls it Windows 10.
    return name && is_windows_11() ? base::replace_all(*name, "Windows 10 ", "Windows 11 ") : name;
}

} // namespace os
