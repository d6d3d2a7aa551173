#pragma once

#include <host/app.h>

// Any thread.
namespace settings {

/// Creates the window at that settings page. Nothing happens when it exists already, or once the
/// canvas is gone, as it is during a forced update.
void open_settings_window(host::App& app, const std::optional<std::string>& path = {});

/// Brings the window forward with the page that it shows, or else opens it at `path`.
void show_settings_window(host::App& app, const std::optional<std::string>& path = {});

os::LogicalSize window_size(const os::Monitor& monitor);

} // namespace settings
