#pragma once

#include <os/win32/support.h>

namespace os::win32 {

/// What `set_default_window_icon` was given; null before that.
HICON default_icon();

} // namespace os::win32
