#pragma once

#include <base/result.h>
#include <base/text.h>

#include <filesystem>

namespace base {

// A path made from a narrow string would be read in the system's code page on Windows, so every
// path that is text goes through these two.
std::filesystem::path path_from_utf8(std::string_view text);
std::string to_utf8(const std::filesystem::path& path);

/// For a path that comes from outside: it must not depend on the working folder.
Result<std::filesystem::path> absolute_path_from_utf8(std::string_view text);

Result<Bytes> read_file(const std::filesystem::path& path);

/// "cannot <action> <path>: <reason>"
tl::unexpected<Error> file_error(std::string_view action, const std::filesystem::path& path,
                                 std::error_code reason);

} // namespace base
