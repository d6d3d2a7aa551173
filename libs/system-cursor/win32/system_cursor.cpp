#include <system_cursor/system_cursor.h>

#include "win32/transparent_cursor.h"

#include <base/file.h>
#include <base/log.h>
#include <os/win32/support.h>

#include <atomic>
#include <csignal>

namespace system_cursor {
namespace {

constexpr base::Logger logger{"system_cursor"};

constexpr struct {
    const char* name;
    DWORD id;
    const wchar_t* standard_file;
} shapes[] = {
    {"OCR_NORMAL", 32512, LR"(C:\Windows\Cursors\aero_arrow.cur)"},
    {"OCR_HAND", 32649, LR"(C:\Windows\Cursors\aero_link.cur)"},
};

/// How long a program that is ending may take to restore the shapes before we hide them.
constexpr DWORD hand_over_milliseconds = 1000;

/// Replaced shapes are the whole session's, and outlive the program that set them. Whoever has them
/// hidden holds this lock, so that an overlay that ends does not undo the work of its successor.
class ShapeLock {
public:
    /// False only while another running program holds it.
    bool take(DWORD milliseconds) {
        if (held_ || !mutex_)
            return true;
        held_ = WaitForSingleObject(mutex_.get(), milliseconds) != WAIT_TIMEOUT;
        return held_;
    }

    void release() {
        if (held_)
            ReleaseMutex(mutex_.get());
        held_ = false;
    }

private:
    os::win32::UniqueHandle mutex_{CreateMutexW(nullptr, FALSE, L"Local\\pellow_system_cursor")};
    bool held_ = false;
};

std::atomic<bool> hidden_by_us = false;

void log_last_error(std::string_view call, std::string_view subject) {
    auto error = os::win32::last_error().value();
    auto code = fmt::format("0x{:08X}", *error.code);
    logger.error("{} {}: {}", call, subject,
                 error.message == code ? code : fmt::format("{} ({})", error.message, code));
}

/// The caller passes it to `SetSystemCursor`, which destroys it.
HCURSOR load_cursor(const std::filesystem::path& file) {
    auto name = base::to_utf8(file);
    HCURSOR cursor = LoadCursorFromFileW(file.c_str());
    if (!cursor)
        log_last_error("LoadCursorFromFileW", name);
    return cursor;
}

bool reload_user_scheme() {
    return SystemParametersInfoW(SPI_SETCURSORS, 0, nullptr, 0);
}

void restore_shapes() {
    if (reload_user_scheme())
        return;
    for (const auto& shape : shapes) {
        if (HCURSOR cursor = load_cursor(shape.standard_file))
            SetSystemCursor(cursor, shape.id);
    }
}

void hide_shapes() {
    auto file = transparent_cursor_file();
    if (!file)
        return logger.error("Cannot write the transparent cursor: {}", file.error().message);
    for (const auto& shape : shapes) {
        if (HCURSOR cursor = load_cursor(*file); cursor && !SetSystemCursor(cursor, shape.id))
            log_last_error("SetSystemCursor", shape.name);
    }
}

/// On any thread of a dying process, so it takes no lock and allocates nothing.
void rescue_shapes() {
    if (hidden_by_us)
        reload_user_scheme();
}

LPTOP_LEVEL_EXCEPTION_FILTER earlier_filter = nullptr;

LONG WINAPI on_crash(EXCEPTION_POINTERS* exception) {
    rescue_shapes();
    return earlier_filter ? earlier_filter(exception) : EXCEPTION_CONTINUE_SEARCH;
}

void rescue_shapes_on_crash() {
    if (auto earlier = SetUnhandledExceptionFilter(on_crash); earlier != on_crash)
        earlier_filter = earlier;
    std::signal(SIGABRT, [](int) { rescue_shapes(); });
}

} // namespace

void apply_system_cursor_visibility(bool visible) {
    static ShapeLock lock;
    if (!visible) {
        lock.take(hand_over_milliseconds);
        rescue_shapes_on_crash();
        hidden_by_us = true;
        hide_shapes();
    } else if (lock.take(0) || hidden_by_us) {
        restore_shapes();
        hidden_by_us = false;
        lock.release();
    }
}

base::Result<CursorInfo> cursor_info() {
    CURSORINFO info{};
    info.cbSize = sizeof info;
    if (!GetCursorInfo(&info))
        return os::win32::last_error();
    return CursorInfo{info.flags,
                      reinterpret_cast<std::uintptr_t>(info.hCursor),
                      {info.ptScreenPos.x, info.ptScreenPos.y}};
}

} // namespace system_cursor
