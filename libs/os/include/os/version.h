#pragma once

#include <optional>
#include <string>

// Any thread.
namespace os {

/// "Windows 11 Pro", or the distribution's name.
std::optional<std::string> os_long_version();

/// "22631", or the kernel's release.
std::optional<std::string> os_build_number();

} // namespace os
