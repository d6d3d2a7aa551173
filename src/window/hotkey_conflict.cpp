#include "window/hotkey_conflict.h"

#include "config.h"
#include "window/notice.h"

namespace hotkey_conflict {

void open_hotkey_conflict_window(host::App& app) {
    if (!config::get_hotkey_conflict_config(app).ignore)
        open_notice_window(app, "hotkey_conflict");
}

} // namespace hotkey_conflict
