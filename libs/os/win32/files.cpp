#include <os/files.h>

#include <base/file.h>
#include <os/win32/support.h>

#include <shlobj.h>

#include <algorithm>

namespace os {
namespace {

namespace fs = std::filesystem;
using namespace win32;

base::Result<fs::path> known_folder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    HRESULT code = SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &path);
    Unique<PWSTR, CoTaskMemFree> owned(path);
    TRY(check(code));
    return path;
}

base::Result<> write_to_disk(const fs::path& path, base::BytesView content) {
    auto file = own_handle(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return last_error();
    for (DWORD written = 0; !content.empty(); content.remove_prefix(written)) {
        auto size = static_cast<DWORD>(std::min<std::size_t>(content.size(), 1 << 24));
        if (!WriteFile(file.get(), content.data(), size, &written, nullptr))
            return last_error();
    }
    if (!FlushFileBuffers(file.get()))
        return last_error();
    return {};
}

/// Virus scanners and the search indexer open a file for a moment after every change.
base::Result<> move_over(const fs::path& from, const fs::path& to) {
    constexpr int attempts = 20;
    for (int attempt = 1;
         !MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
         ++attempt) {
        bool is_in_use =
            GetLastError() == ERROR_SHARING_VIOLATION || GetLastError() == ERROR_ACCESS_DENIED;
        if (!is_in_use || attempt == attempts)
            return last_error();
        Sleep(25);
    }
    return {};
}

} // namespace

base::Result<UserFolders> user_base_dirs() {
    auto settings = TRY(known_folder(FOLDERID_RoamingAppData));
    auto local_data = TRY(known_folder(FOLDERID_LocalAppData));
    return UserFolders{settings, local_data};
}

base::Result<> replace_file(const fs::path& path, base::BytesView content) {
    auto temporary = fs::path(path) += fmt::format(".{}.tmp", GetCurrentThreadId());
    auto replaced =
        write_to_disk(temporary, content).and_then([&] { return move_over(temporary, path); });
    if (replaced)
        return {};
    DeleteFileW(temporary.c_str());
    return base::error("cannot write {}: {}", base::to_utf8(path), replaced.error().message);
}

} // namespace os
