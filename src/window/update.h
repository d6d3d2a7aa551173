#pragma once

#include <host/app.h>

namespace update {

constexpr const char* label = "update";

/// Opens the update window when there is a newer version. It blocks; call it on a worker.
base::Result<> check_for_update(host::App& app);

void open_update_window(host::App& app);

} // namespace update
