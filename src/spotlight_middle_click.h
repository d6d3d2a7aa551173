#pragma once

#include <host/app.h>
#include <os/input.h>

#include <atomic>
#include <optional>

// A double click of the middle button, anywhere on the desktop, toggles the spotlight.
namespace spotlight_middle_click {

inline std::atomic<bool> ENABLED = false;

/// Watches the mouse for the rest of the run. UI thread.
void install_hook(host::App& app);

class PressPairs {
public:
    /// True when `press` completes a double click. The press after that starts a new pair.
    bool add(os::ButtonEvent press, const os::DoubleClickLimits& limits);

private:
    std::optional<os::ButtonEvent> first_;
};

} // namespace spotlight_middle_click
