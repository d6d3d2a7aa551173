#pragma once

#include <base/result.h>

#include <filesystem>

namespace system_cursor {

/// The file of a fully transparent cursor, written anew unless it holds just that.
base::Result<std::filesystem::path> transparent_cursor_file();

} // namespace system_cursor
