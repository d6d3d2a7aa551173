/*
 * Assembles the program and hands it to the host. run() fills a blueprint with facilities, the
 * command dispatcher, four shared states and the setup callback, then passes it on with a context
 * built on a separate thread. The host calls setup with the app, and setup brings up the tray, the
 * mouse hook, the hotkeys and the windows in that order. A context that cannot be built ends the
 * process before the host runs.
 */
#include "lib.h"

#include "command.h"
#include "config.h"
#include "context.h"
#include "hotkey/hotkey.h"
#include "hotkey/store.h"
#include "spotlight_middle_click.h"
#include "tray.h"
#include "window/canvas.h"
#include "window/cursor.h"
#include "window/hotkey_conflict.h"
#include "window/magnifier.h"
#include "window/screenzoom.h"
#include "window/settings.h"
#include "window/spotlight.h"
#include "window/toolbar.h"
#include "window/update.h"
#include "window/whiteboard.h"

#include <base/log.h>
#include <host/facility.h>
#include <os/version.h>

#include <cstdio>

namespace pellow_desktop_lib {
namespace {

constexpr base::Logger logger{"pellow_desktop_lib"};

// Logs the place of the failure and not its message.
void panic_hook(const base::UnexpectedFailure& failure) {
    const auto& location = failure.location();
    logger.error("panicked at {}:{}:{}", location.file_name(), location.line(), location.column());
}

void on_second_instance(host::App& app, os::SecondStart) {
    settings::open_settings_window(app);
}

// The tray is the one step whose error leaves this function; after such an error none of the later
// steps run. The panic hook comes first so that it already covers the steps below.
base::Result<> setup(host::App& app) {
    base::set_panic_hook(panic_hook);
    TRY(tray::create_tray(app));
    spotlight_middle_click::install_hook(app);

    // Ahead of the registration, because a name whose record is still missing reads as having no
    // accelerator.
    hotkey::store::init_default_hotkeys(app);
    if (!hotkey::register_all_hotkeys(app))
        hotkey_conflict::open_hotkey_conflict_window(app);

    cursor::start_cursor_overlay(app);
    toolbar::open_toolbar(app);
    canvas::create_canvas_window(app);
    if (config::init_config(app))
        settings::open_settings_window(app);

    // Runs apart from the start, which does not wait for the answer; a failed check is only
    // logged. The task holds app by reference, so app has to outlive it.
    app.async_spawn([&app] {
        if (auto checked = update::check_for_update(app); !checked)
            logger.error("{}", checked.error().message);
    });

    logger.info("启动成功");
    logger.info("os: {} {}", os::os_long_version().value_or("unknown"),
                os::os_build_number().value_or("unknown"));
    return {};
}

// Returns a context or does not return at all. The thread fills a local variable through a
// reference, so this relies on run_on_thread coming back only after the thread has finished.
host::Context context_from_its_thread(const BuildSettings& settings) {
    // The size is also spelled out in the error text below, so change both together.
    constexpr std::size_t stack_bytes = 8 * 1024 * 1024;
    constexpr int failure_exit_code = 101;

    std::optional<host::Context> context;
    // When build_context fails, the assignment never happens, and the empty optional is what tells
    // the caller's side of the failure.
    auto context_thread_main = [&] { base::guarded([&] { context = build_context(settings); }); };
    if (auto ran = os::run_on_thread("create context", stack_bytes, context_thread_main); !ran)
        std::fprintf(stderr, "unable to create thread with 8MiB stack: %s\n",
                     ran.error().message.c_str());
    else if (!context)
        std::fputs("the generated context panicked during its creation\n", stderr);
    else
        return std::move(*context);
    // Both failing branches end here, and there is no value to return, so this call must not come
    // back.
    os::end_process(failure_exit_code);
}

} // namespace

void run(const BuildSettings& settings) {
    host::Blueprint blueprint;
    blueprint.facilities.insert(blueprint.facilities.end(),
                                {
                                    host::shell_facility(),
                                    host::notification_facility(),
                                    host::fs_facility(),
                                    host::dialog_facility(),
                                    host::process_facility(),
                                    host::store_facility(),
                                    host::updater_facility(),
                                    host::autostart_facility(),
                                    host::log_facility(),
                                    host::global_shortcut_facility(),
                                    host::single_instance_facility(on_second_instance),
                                });
    blueprint.dispatch_command = dispatch_command;
    blueprint.states.manage<whiteboard::WhiteboardAspectState>();
    blueprint.states.manage<screenzoom::State>();
    blueprint.states.manage<spotlight::State>();
    blueprint.states.manage<magnifier::State>();
    blueprint.setup = setup;
    blueprint.setup_logger = logger;
    // The context is an argument, so it is complete before App::run is entered.
    host::App::run(blueprint, context_from_its_thread(settings));
}

} // namespace pellow_desktop_lib
