/*
 * Turns two close presses of the middle button into a spotlight toggle. The mouse watcher passes
 * presses to a callback, which filters them and lets PressPairs decide.
 */
#include "spotlight_middle_click.h"

#include "config.h"
#include "window/spotlight.h"

#include <base/log.h>

namespace spotlight_middle_click {
namespace {

constexpr base::Logger logger{"pellow_desktop_lib::spotlight_middle_click"};

struct Hook {
    std::unique_ptr<os::MouseWatcher> watcher;
    PressPairs presses;
};

// The box is centred on the first press, so a side of 4 allows 2 pixels either way; smaller sides
// count as 2.
bool is_within(int distance, int box_side) {
    return std::abs(distance) <= std::max(box_side, 2) / 2;
}

} // namespace

bool PressPairs::add(os::ButtonEvent press, const os::DoubleClickLimits& limits) {
    // Rounded down to whole milliseconds, so 500.9 ms still meets a limit of 500.
    bool completes =
        first_ &&
        std::chrono::floor<std::chrono::milliseconds>(press.time - first_->time) <= limits.time &&
        is_within(press.position.x - first_->position.x, limits.box.width) &&
        is_within(press.position.y - first_->position.y, limits.box.height);
    // A completed pair is forgotten, so a third press cannot toggle again.
    first_ = completes ? std::nullopt : std::optional(press);
    return completes;
}

void install_hook(host::App& app) {
    if (app.app_state_lookup<Hook>())
        return logger.warn("spotlight middle-click: already installed");
    auto& hook = app.manage<Hook>();
    ENABLED = config::get_spotlight_config(app).middle_button_invoke;

    auto on_press = [&app, &hook](os::ButtonEvent press) {
        // ENABLED is tested first, so presses made while it is off are not remembered.
        if (press.button == os::MouseButton::Middle && ENABLED &&
            hook.presses.add(press, os::double_click_limits()))
            spotlight::toggle_spotlight(app);
    };
    auto watcher = os::MouseWatcher::create({.on_press = on_press});
    if (!watcher)
        return logger.error("SetWindowsHookExW(WH_MOUSE_LL) failed: {}", watcher.error().message);
    hook.watcher = std::move(*watcher);
    logger.info("spotlight: double middle-button (WH_MOUSE_LL) hook installed");
}

} // namespace spotlight_middle_click
