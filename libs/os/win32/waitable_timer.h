#pragma once

#include <os/win32/support.h>

#include <chrono>

namespace os::win32 {

using SetWaitableTimerFunction = BOOL(WINAPI*)(HANDLE, const LARGE_INTEGER*, LONG, PTIMERAPCROUTINE,
                                               LPVOID, BOOL);

/// A waitable timer, already set: signalled after `period`, then once per period unless that is
/// zero. It is a high-resolution one where the system can both make and set it. `set` is the
/// system's own function, except in a test.
base::Result<UniqueHandle> start_waitable_timer(std::chrono::milliseconds period,
                                                SetWaitableTimerFunction set = SetWaitableTimer);

} // namespace os::win32
