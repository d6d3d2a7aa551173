#pragma once

#include <base/result.h>
#include <os/geometry.h>

#include <cstdint>
#include <string>

// The desktop's own mouse pointer. For the UI thread.
namespace system_cursor {

/// Hides the pointer in every program, or brings the user's own back. Windows hides the arrow and
/// the hand, X11 every shape. Failures are logged.
///
/// A crash brings the pointer back. Restoring leaves alone what another running program has hidden
/// through this function.
void apply_system_cursor_visibility(bool visible);

struct CursorInfo {
    /// 0 when a program has hidden the pointer, 1 when it shows, 2 when touch input suppresses it.
    /// Our own hiding makes no difference here.
    std::uint32_t flags = 0;
    /// Identifies the present shape.
    std::uintptr_t shape = 0;
    /// Where the pointer was when this shape was found.
    os::PhysicalPoint position;

    bool is_showing() const { return flags == 1; }
};

base::Result<CursorInfo> cursor_info();

std::string debug_text(const CursorInfo& info);

} // namespace system_cursor
