/*
 * Runs an overlay program from the start of its log to the end of its process. The UI thread owns
 * the OverlayApp and runs the event loop, while a second thread reads the pipe and hands each
 * message to that loop as posted work. When the reading ends, the app is asked to exit.
 */
#include "overlay_app.h"
#include "pipe_client.h"

#include <base/failure.h>
#include <base/scope_guard.h>
#include <os/files.h>
#include <os/graphics.h>
#include <os/process.h>
#include <system_cursor/system_cursor.h>

namespace overlay {
namespace {

constexpr int fatal_exit_code = 101;

Program program = program_of(Variant::Cursor);

void overlay_panic_hook(const base::UnexpectedFailure& failure) {
    const auto& location = failure.location();
    program.logger.error(
        "Failure {{ location: Location {{ file: {}, line: {}, column: {} }}, can_unwind: true, "
        "force_no_backtrace: false }}",
        base::quoted(location.file_name()), location.line(), location.column());
    // A failure on another thread is logged, but does not end the loop from here.
    if (os::is_ui_thread())
        os::ui_loop_exit(fatal_exit_code);
}

void start_log() {
    auto folder = base::must(os::user_base_dirs()).local_data / "rev.ezezovevo.vovizoz" / "logs";
    base::must(base::log_start(folder / program.log_file, base::LogStyle::Queued));
}

int run_event_loop() {
    os::forgo_3d_graphics();
    base::must(os::ui_loop_create());
    // Declared before the app, so it runs after the app is destroyed, on a return as well as on an
    // exception.
    base::ScopeGuard restore([] { system_cursor::apply_system_cursor_visibility(true); });

    OverlayApp app(program);
    // The thread outlives the app, but what it posts runs only while the loop does.
    base::thread_start([&app] {
        base::ScopeGuard deaf([&] { os::ui_loop_post([&app] { app.request_exit(); }); });
        run_pipe_client(program, [&](const cursor_link::Action& action) {
            // The action is copied, because the reference is good only during this call and the
            // posted work runs later.
            os::ui_loop_post([&app, action] { app.handle_message(action); });
        });
    });
    return os::ui_loop_run([&] { app.request_exit(); });
}

} // namespace

void run(Variant variant) {
    program = program_of(variant);
    // Stays the exit code when something in the guarded block fails before the loop has returned
    // its own.
    int exit_code = fatal_exit_code;
    base::guarded([&] {
        start_log();
        base::set_panic_hook(overlay_panic_hook);
        exit_code = run_event_loop();
    });
    base::log_stop();
    os::end_process(exit_code);
}

} // namespace overlay
