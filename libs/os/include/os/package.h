#pragma once

#include <base/result.h>
#include <base/text.h>

#include <filesystem>
#include <string>
#include <vector>

namespace os {

/// The name under which a release manifest lists this system's package.
std::string_view package_target();

/// Writes `program` to `path` and starts it, seeing to it that what starts is what was written.
/// It may block while the user is asked for permission. Any thread.
base::Result<> launch_package(const std::filesystem::path& path, base::BytesView program,
                              const std::vector<std::string>& arguments);

} // namespace os
