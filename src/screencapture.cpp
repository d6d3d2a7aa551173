#include "screencapture.h"

#include "window/cursor.h"
#include "window/toolbar.h"

#include <base/scope_guard.h>
#include <os/capture.h>

namespace screencapture {
namespace {

using namespace std::chrono_literals;

/// The pipe carries no answers, so the overlay's window is watched instead. An overlay program that
/// does not respond must not hold the capture up for long.
void wait_for_skin_to_leave() {
    const auto deadline = std::chrono::steady_clock::now() + 500ms;
    while (os::is_overlay_in_captures("cursor") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
}

Capture capture_without_own_windows(host::App& app) {
    auto bounds = os::monitor_at_point(base::must(os::cursor_screen_position())).bounds;

    auto& overlay = app.state<cursor::CursorState>();
    bool has_skin = overlay.is_connected();
    std::ignore = overlay.send(cursor_link::ChangeContentProtected{true});
    base::ScopeGuard unprotect_skin(
        [&] { std::ignore = overlay.send(cursor_link::ChangeContentProtected{false}); });

    bool has_toolbar = toolbar::is_toolbar_visible(app);
    base::ScopeGuard show_toolbar([&] {
        if (has_toolbar)
            toolbar::set_toolbar_visible(app, true, os::Focus::Leave);
    });
    if (has_toolbar)
        toolbar::set_toolbar_visible(app, false);

    if (has_skin)
        wait_for_skin_to_leave();
    os::wait_for_desktop_repaint();
    return {bounds, capture_rect(bounds)};
}

} // namespace

Capture capture_monitor(host::App& app) {
    // In one visit to the UI thread: a second capture must not take the toolbar for hidden.
    return os::ui_dispatch([&] { return capture_without_own_windows(app); });
}

os::Image capture_rect(os::PhysicalRect area) {
    return base::must(os::capture_screen(area));
}

} // namespace screencapture
