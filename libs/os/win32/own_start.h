#pragma once

#include <string>
#include <vector>

namespace os::win32 {

/// What this process was started with, its own name first.
std::vector<std::string> command_line();

/// In a copy that `relaunch` has started, waits until the copy that started it has ended.
void wait_for_predecessor();

} // namespace os::win32
