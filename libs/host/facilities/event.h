#pragma once

#include <host/facility.h>

namespace host {

Facility event_facility();

/// Tells the pages that listen for `event`. Any thread.
void emit(App& app, const std::string& event, const Json& payload);

} // namespace host
