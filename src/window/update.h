#pragma once

#include <host/app.h>

namespace update {

constexpr const char* label = "update";

void open_update_window(host::App& app);

} // namespace update
