#include <os/event_loop.h>

#include "message_window.h"
#include "waitable_timer.h"

#include <base/failure.h>
#include <os/process.h>

#include <objbase.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>

namespace os {
namespace {

using namespace win32;

constexpr UINT run_task_message = WM_APP;

/// It is never destroyed, because other threads may post until the process ends.
struct Loop {
    std::atomic<DWORD> thread = 0;
    /// Tasks travel as messages of a window, so that the system's own modal loops deliver them.
    std::unique_ptr<MessageWindow> window;
    std::function<void()> on_termination;
    std::optional<int> exit_code;

    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
};

Loop& loop() {
    static auto& instance = *new Loop;
    return instance;
}

/// One message is under way for as long as there are tasks.
void wake() {
    PostMessageW(loop().window->handle(), run_task_message, 0, 0);
}

void run_next_task() {
    std::unique_lock lock(loop().mutex);
    if (loop().tasks.empty())
        return;
    auto task = std::move(loop().tasks.front());
    loop().tasks.pop_front();
    bool has_more = !loop().tasks.empty();
    lock.unlock();
    if (has_more)
        wake();
    task();
}

std::optional<LRESULT> on_message(UINT message, WPARAM wparam, LPARAM) {
    if (message == run_task_message) {
        run_next_task();
        return 0;
    }
    if (message == WM_CLOSE || (message == WM_ENDSESSION && wparam)) {
        if (loop().on_termination)
            base::guarded(loop().on_termination);
        ui_loop_exit(0);
        return 0;
    }
    return std::nullopt;
}

/// `SetTimer` cannot tick faster than about 15 ms, and its messages wait behind all others.
class PreciseTimer final : public Timer {
public:
    PreciseTimer(std::chrono::milliseconds period, std::function<void()> on_tick)
        : state_(std::make_shared<State>(std::move(on_tick))) {
        {
            std::scoped_lock lock(living().mutex);
            key_ = ++living().last_key;
            living().states.emplace(key_, state_);
        }
        timer_ = base::must(start_waitable_timer(period));
        // The tick is queued on the pool rather than run in the wait thread: Wine's pool counts
        // such a tick as pending before it holds the pool's lock, and an `UnregisterWaitEx` that
        // meets it there takes it out of a queue that it was never in, which ends the process.
        if (!RegisterWaitForSingleObject(&wait_, timer_.get(), on_signal,
                                         reinterpret_cast<void*>(key_), INFINITE,
                                         WT_EXECUTEDEFAULT))
            base::fail(last_error().value().message);
    }

    ~PreciseTimer() override {
        {
            std::scoped_lock lock(living().mutex);
            living().states.erase(key_);
        }
        UnregisterWaitEx(wait_, INVALID_HANDLE_VALUE);
    }

private:
    struct State {
        std::function<void()> on_tick;
        /// Until the tick is over, so that a slow one leaves the loop time for input.
        std::atomic<bool> is_pending = false;
    };

    /// A tick finds its timer here, by a number that is never given again, and not by a pointer:
    /// Windows runs no tick once `UnregisterWaitEx` has returned, but Wine's pool now and then
    /// still runs one, which would touch the memory of a timer that is gone.
    struct Living {
        std::mutex mutex;
        std::uintptr_t last_key = 0;
        std::map<std::uintptr_t, std::shared_ptr<State>> states;
    };

    /// Never destroyed, since a late tick may come while the process ends.
    static Living& living() {
        static auto& instance = *new Living;
        return instance;
    }

    /// Under the lock, so that the state can neither go meanwhile nor end on this thread.
    static void CALLBACK on_signal(void* key, BOOLEAN) {
        std::scoped_lock lock(living().mutex);
        auto found = living().states.find(reinterpret_cast<std::uintptr_t>(key));
        if (found == living().states.end() || found->second->is_pending.exchange(true))
            return;
        ui_loop_post([weak = std::weak_ptr(found->second)] {
            if (auto alive = weak.lock()) {
                base::guarded(alive->on_tick);
                alive->is_pending = false;
            }
        });
    }

    /// The table owns the state too; this owner lets it end outside the table's lock.
    std::shared_ptr<State> state_;
    std::uintptr_t key_ = 0;
    UniqueHandle timer_;
    HANDLE wait_ = nullptr;
};

} // namespace

base::Result<> ui_loop_create() {
    // The manifest says the same; this is for programs without one.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    TRY(check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    // A top-level window, since only those hear of the session's end. The installer closes it.
    auto name = executable_path().stem().wstring() + L".loop";
    loop().window = TRY(MessageWindow::create({.class_name = name}, on_message));
    loop().thread = GetCurrentThreadId();
    return {};
}

int ui_loop_run(std::function<void()> on_termination) {
    loop().on_termination = std::move(on_termination);
    for (MSG message; !loop().exit_code && GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    loop().on_termination = nullptr;
    return std::exchange(loop().exit_code, std::nullopt).value_or(0);
}

void ui_loop_exit(int exit_code) {
    ui_loop_post([exit_code] {
        loop().exit_code = loop().exit_code.value_or(exit_code);
        // An open menu and a window drag each run a loop of their own.
        EndMenu();
        if (HWND dragged = GetCapture())
            SendMessageW(dragged, WM_CANCELMODE, 0, 0);
    });
}

void ui_loop_post(std::function<void()> task) {
    // The input hooks post too, and the whole desktop waits for them: no system call under the
    // lock.
    std::unique_lock lock(loop().mutex);
    bool was_idle = loop().tasks.empty();
    loop().tasks.push_back(std::move(task));
    lock.unlock();
    if (was_idle)
        wake();
}

bool is_ui_thread() {
    return loop().thread == GetCurrentThreadId();
}

std::unique_ptr<Timer> Timer::create(std::chrono::milliseconds period,
                                     std::function<void()> on_tick) {
    return std::make_unique<PreciseTimer>(period, std::move(on_tick));
}

} // namespace os
