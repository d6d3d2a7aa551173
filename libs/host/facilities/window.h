#pragma once

#include <host/facility.h>

namespace host {

/// Acts on the window of the calling page.
Facility window_facility();

} // namespace host
