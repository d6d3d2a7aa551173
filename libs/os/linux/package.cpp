#include <os/package.h>

#include <base/file.h>
#include <os/files.h>
#include <os/process.h>

#include <cstring>

namespace os {

namespace fs = std::filesystem;

std::string_view package_target() {
    return "linux-x86_64";
}

base::Result<> launch_package(const fs::path& path, base::BytesView program,
                              const std::vector<std::string>& arguments) {
    auto keep_private = [](const fs::path& entry) -> base::Result<> {
        std::error_code reason;
        if (fs::permissions(entry, fs::perms::owner_all, reason); reason)
            return base::file_error("protect", entry, reason);
        return {};
    };
    TRY(keep_private(path.parent_path()));
    TRY(replace_file(path, program));
    TRY(keep_private(path));
    if (auto launched = launch_program(path, arguments); !launched)
        return base::error("{}", std::strerror(static_cast<int>(launched.error().system_error)));
    return {};
}

} // namespace os
