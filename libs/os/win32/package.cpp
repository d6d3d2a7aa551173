#include <os/package.h>

#include <base/file.h>
#include <os/files.h>
#include <os/process.h>
#include <os/win32/support.h>

namespace os {

using namespace win32;

std::string_view package_target() {
    return "windows-x86_64";
}

base::Result<> launch_package(const std::filesystem::path& path, base::BytesView program,
                              const std::vector<std::string>& arguments) {
    TRY(replace_file(path, program));

    // The installer runs elevated, from a folder that any program of the user may write to. While
    // this handle is open, nobody can change, replace or move the file.
    auto pin = own_handle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!pin)
        return last_error();
    if (TRY(base::read_file(path)) != program)
        return base::error("the package was changed after it had been verified");

    if (auto launched = launch_program(path, arguments); !launched)
        return error_of(HRESULT_FROM_WIN32(launched.error().system_error));
    return {};
}

} // namespace os
