#pragma once

#include <base/result.h>
#include <base/text.h>

#include <filesystem>

// Any thread.
namespace os {

struct UserFolders {
    /// Roaming application data, or `$XDG_CONFIG_HOME`.
    std::filesystem::path settings;
    /// Local application data, or `$XDG_DATA_HOME`.
    std::filesystem::path local_data;
};

base::Result<UserFolders> user_base_dirs();

/// Writes `path` so that a kill, a power cut or a full disk leaves its old content or the new.
base::Result<> replace_file(const std::filesystem::path& path, base::BytesView content);

} // namespace os
