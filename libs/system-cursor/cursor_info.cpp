#include <system_cursor/system_cursor.h>

namespace system_cursor {

std::string debug_text(const CursorInfo& info) {
    return fmt::format(
        "CURSORINFO {{ cbSize: 24, flags: CURSORINFO_FLAGS({}), hCursor: HCURSOR({:#x}), "
        "ptScreenPos: POINT {{ x: {}, y: {} }} }}",
        info.flags, info.shape, info.position.x, info.position.y);
}

} // namespace system_cursor
