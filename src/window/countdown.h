#pragma once

#include <host/app.h>

namespace countdown {

/// Opens the countdown where it last was, or closes it when it is open. Any thread.
void open_countdown_window(host::App& app);

} // namespace countdown
