#pragma once

#include "build_settings.h"

namespace pellow_desktop_lib {

/// The main program, from its start to the end of the process.
[[noreturn]] void run(const BuildSettings& settings);

} // namespace pellow_desktop_lib
