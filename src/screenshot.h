#pragma once

#include <host/app.h>

namespace screenshot {

/// Captures the monitor under the pointer and saves it as a PNG file where the user chooses. It
/// waits for the user, so it is not for the UI thread.
void save_screenshot(host::App& app);

} // namespace screenshot
