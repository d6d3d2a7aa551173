#include <os/ui_access.h>

namespace os {

bool has_ui_access() {
    return false;
}

} // namespace os
