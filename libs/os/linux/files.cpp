#include <os/files.h>

#include <base/file.h>
#include <base/scope_guard.h>

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace os {
namespace {

bool write_all(int file, base::BytesView content) {
    while (!content.empty()) {
        auto written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            content.remove_prefix(written);
    }
    return true;
}

} // namespace

base::Result<UserFolders> user_base_dirs() {
    UserFolders folders{g_get_user_config_dir(), g_get_user_data_dir()};
    if (folders.settings.is_relative() || folders.local_data.is_relative())
        return base::error("XDG_CONFIG_HOME and XDG_DATA_HOME must be absolute paths");
    return folders;
}

base::Result<> replace_file(const std::filesystem::path& path, base::BytesView content) {
    auto failure = [&] {
        return base::file_error("write", path, {errno, std::generic_category()});
    };

    // A link stays a link: the file that it names is the one replaced.
    std::error_code unresolved;
    auto target = std::filesystem::canonical(path, unresolved);
    if (unresolved)
        target = path;

    std::string draft = target.parent_path() / ".draft-XXXXXX";
    int file = g_mkstemp_full(draft.data(), O_WRONLY | O_CLOEXEC, 0666);
    if (file < 0)
        return failure();
    base::ScopeGuard discard([&] {
        close(file);
        unlink(draft.c_str());
    });

    if (struct stat old{}; stat(target.c_str(), &old) == 0)
        fchmod(file, old.st_mode & ACCESSPERMS);
    if (!write_all(file, content) || fsync(file) != 0 || rename(draft.c_str(), target.c_str()) != 0)
        return failure();
    return {};
}

} // namespace os
