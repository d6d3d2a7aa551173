#include <os/process.h>

#include <os/win32/support.h>

namespace os {
namespace {

using namespace win32;

constexpr auto run_key = LR"(Software\Microsoft\Windows\CurrentVersion\Run)";
/// Where the Task Manager notes that the user has switched an entry off: an odd first byte.
constexpr auto approval_key =
    LR"(Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run)";

/// False for a key or a value that does not exist.
base::Result<bool> found(LSTATUS status) {
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
        return error_of(HRESULT_FROM_WIN32(status));
    return status == ERROR_SUCCESS;
}

} // namespace

base::Result<bool> is_autostart_enabled(const std::string& name) {
    auto value = to_wide(name);
    BYTE approval[12]{};
    DWORD size = sizeof approval;
    RegGetValueW(HKEY_CURRENT_USER, approval_key, value.c_str(), RRF_RT_REG_BINARY, nullptr,
                 approval, &size);
    if (approval[0] % 2 == 1)
        return false;
    return found(RegGetValueW(HKEY_CURRENT_USER, run_key, value.c_str(), RRF_RT_ANY, nullptr,
                              nullptr, nullptr));
}

base::Result<> set_autostart_enabled(const std::string& name, bool enabled) {
    auto value = to_wide(name);
    TRY(found(RegDeleteKeyValueW(HKEY_CURRENT_USER, approval_key, value.c_str())));
    if (!enabled) {
        TRY(found(RegDeleteKeyValueW(HKEY_CURRENT_USER, run_key, value.c_str())));
        return {};
    }
    auto command = L'"' + executable_path().native() + L'"';
    auto bytes = static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t));
    LSTATUS status =
        RegSetKeyValueW(HKEY_CURRENT_USER, run_key, value.c_str(), REG_SZ, command.c_str(), bytes);
    return check(HRESULT_FROM_WIN32(status));
}

} // namespace os
