#pragma once

#include <base/result.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>

// One UI thread owns every window, and everything in this library that reports events. What a
// header does not mark otherwise is for that thread only. A backend calls every handler inside
// `base::guarded`, and a handler may destroy the object that it belongs to.
namespace os {

/// Makes the calling thread the UI thread and connects to the desktop. It fails without a display.
base::Result<> ui_loop_create();

/// Handles events until `ui_loop_exit`, and gives that exit code. `on_termination` is called when
/// the system wants the process gone (a termination request, the end of the login session). It
/// must do at once what cannot wait: the process may be ended as soon as it returns.
int ui_loop_run(std::function<void()> on_termination);

/// Ends the loop once the tasks posted so far have run, also from under an open menu. Any thread.
void ui_loop_exit(int exit_code);

/// Queues `task`, also when called on the UI thread. Tasks run in order, and keep running while a
/// menu is open or a window is dragged. Any thread.
void ui_loop_post(std::function<void()> task);

/// Any thread.
bool is_ui_thread();

/// Runs `task` on the UI thread and waits for what it returns or throws. Any thread, but never
/// with a lock held that the UI thread may want.
template <typename Task>
auto ui_dispatch(Task&& task) {
    if (is_ui_thread())
        return task();
    auto packaged = std::make_shared<std::packaged_task<decltype(task())()>>(std::ref(task));
    auto outcome = packaged->get_future();
    ui_loop_post([packaged] { (*packaged)(); });
    return outcome.get();
}

/// Calls `on_tick` once per period until it is destroyed. A period of 1 ms is honoured, and ticks
/// do not pile up behind a busy thread.
class Timer {
public:
    static std::unique_ptr<Timer> create(std::chrono::milliseconds period,
                                         std::function<void()> on_tick);
    virtual ~Timer() = default;
};

} // namespace os
