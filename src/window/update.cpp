#include "window/update.h"

#include "window/notice.h"

#include <base/log.h>
#include <host/updater.h>

namespace update {

constexpr base::Logger logger{"pellow_desktop_lib::window::update"};

base::Result<> check_for_update(host::App& app) {
    logger.info("检查更新...");
    auto updater = TRY(host::Updater::updater_from_config(app.context()));
    if (auto update = TRY(updater.updater_check_remote())) {
        logger.info("发现新版本: {}", update->version);
        open_update_window(app);
    } else {
        logger.info("没有发现新版本, 当前版本 {}", app.context().version);
    }
    return {};
}

void open_update_window(host::App& app) {
    open_notice_window(app, label);
}

} // namespace update
