#pragma once

#include <host/updater.h>

namespace host {

/// The update that a release manifest offers to version `running` on the system `target`.
base::Result<std::optional<Update>> read_manifest(std::string_view text, std::string_view running,
                                                  std::string_view target);

} // namespace host
