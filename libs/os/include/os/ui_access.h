#pragma once

namespace os {

/// Whether the system itself keeps this program's always-on-top windows above those of ordinary
/// programs. Only Windows does, for a signed program whose manifest asks for it.
bool has_ui_access();

} // namespace os
