#pragma once

#include <host/app.h>
#include <os/image.h>

namespace screencapture {

struct Capture {
    os::PhysicalRect bounds;
    os::Image picture;
};

/// The monitor under the pointer as the audience knows it: without the toolbar and the skin, which
/// are back when this returns or fails. Any thread.
Capture capture_monitor(host::App& app);

/// That part of the screen as it is now. UI thread.
os::Image capture_rect(os::PhysicalRect area);

} // namespace screencapture
