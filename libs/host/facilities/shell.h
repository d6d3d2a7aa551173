#pragma once

#include <base/result.h>

namespace host {

/// Whether `address` is a web, mail or telephone link, the only things that the shell may open.
bool is_link(std::string_view address);

/// Hands a link to the system's shell. It may block.
base::Result<> open_link(const std::string& address);

} // namespace host
