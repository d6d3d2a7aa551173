#include "window/update.h"

#include "window/notice.h"

namespace update {

void open_update_window(host::App& app) {
    open_notice_window(app, label);
}

} // namespace update
