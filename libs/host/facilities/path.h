#pragma once

#include <host/facility.h>

namespace host {

Facility path_facility();

/// Resolves "." and ".."; a part that begins with a separator does not restart the path.
std::string join_paths(std::vector<std::string> parts);

} // namespace host
