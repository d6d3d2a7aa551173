/*
 * Saves a picture of the monitor under the pointer to a file the user picks. The capture comes
 * before the dialog, so the picture shows the screen as it was at the call and cannot contain the
 * dialog.
 */
#include "screenshot.h"

#include "config.h"
#include "screencapture.h"
#include "window/canvas.h"

#include <base/file.h>
#include <base/log.h>
#include <d2d/d2d.h>
#include <os/dialog.h>
#include <os/files.h>

namespace screenshot {
namespace {

constexpr base::Logger logger{"pellow_desktop_lib::screenshot"};
constexpr const char* dialog_title = "保存图片";

// The picture is encoded completely before the file is replaced, so a failed encoding leaves an
// existing file as it was.
base::Result<> write_png(const os::Image& picture, const std::filesystem::path& path) {
    auto imaging = TRY(d2d::create_wic_factory());
    return os::replace_file(path, TRY(imaging->encode_png(picture)));
}

void tell_of_failure(host::App& app, const base::Error& error) {
    // Without a stored language the message is in English.
    bool is_chinese = config::store(app).read_or<std::string>("lang", "en") == "zh";
    os::dialog_message({
        .owner = canvas::label,
        .title = dialog_title,
        .message = fmt::format("{}\n\n{}",
                               is_chinese ? "图片保存失败。" : "The screenshot could not be saved.",
                               error.message),
        .kind = os::MessageKind::Error,
    });
}

} // namespace

void save_screenshot(host::App& app) {
    auto capture = screencapture::capture_monitor(app);
    auto path = os::dialog_save_path({
        .owner = canvas::label,
        .title = dialog_title,
        .filters = {{"*.png", {"png"}}},
        .file_name = "pellow鼠标助手_" + base::local_time_format("%Y%m%d%H%M%S") + ".png",
    });
    // No path means there is nowhere to save, and the picture is dropped without a message.
    if (!path)
        return;

    logger.info("save_to_file: Path({})", base::quoted(base::to_utf8(*path)));
    if (auto written = write_png(capture.picture, *path); !written) {
        logger.error("failed to save the screenshot: {}", debug_text(written.error()));
        tell_of_failure(app, written.error());
    }
}

} // namespace screenshot
