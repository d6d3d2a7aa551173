#include <os/input.h>

#include "event_time.h"
#include "key_repeat.h"
#include "message_window.h"

#include <base/failure.h>
#include <os/event_loop.h>

#include <atomic>
#include <future>
#include <thread>

namespace os {
namespace {

using namespace win32;

/// A low-level hook on a thread of its own: the whole desktop's input waits for it, so it must
/// never wait for the UI thread. `observe` only queues, and says whether the input is held back
/// from every window.
class Hook {
public:
    using Observer = std::function<bool(WPARAM message, LPARAM details)>;
    /// Asked on the hook's thread once the owner has gone, and often from then on: whether
    /// something that was held back still waits for its end, which the hook then holds back too.
    /// The thread ends when nothing waits; nobody waits for it.
    using Lingering = std::function<bool()>;

    static base::Result<std::unique_ptr<Hook>> create(int type, Observer observe,
                                                      Lingering lingers = {}) {
        auto hook = std::make_unique<Hook>();
        hook->may_linger_ = static_cast<bool>(lingers);
        std::promise<base::Result<DWORD>> installed;
        auto outcome = installed.get_future();
        hook->thread_ =
            std::jthread(run, type, std::move(observe), std::move(lingers), std::move(installed));
        hook->thread_id_ = TRY(outcome.get());
        return hook;
    }

    ~Hook() {
        PostThreadMessageW(thread_id_, owner_gone, 0, 0);
        if (may_linger_)
            thread_.detach();
    }

    /// From an observer: runs `task` on the hook's thread once the event has been dealt with. Input
    /// sent from there follows the event.
    static void after_event(void (*task)()) {
        PostThreadMessageW(GetCurrentThreadId(), task_posted, 0, reinterpret_cast<LPARAM>(task));
    }

private:
    static constexpr UINT owner_gone = WM_APP;
    static constexpr UINT task_posted = WM_APP + 1;
    static constexpr UINT linger_check_period = 100;

    static inline thread_local const Observer* observer = nullptr;
    /// Set once the owner has gone and something still waits.
    static inline thread_local const Lingering* lingering = nullptr;

    static LRESULT CALLBACK procedure(int code, WPARAM message, LPARAM details) {
        bool is_held_back = false;
        if (code == HC_ACTION)
            base::guarded([&] {
                is_held_back = (*observer)(message, details);
                if (lingering && !(*lingering)())
                    PostQuitMessage(0);
            });
        return is_held_back ? 1 : CallNextHookEx(nullptr, code, message, details);
    }

    static void run(int type, const Observer& observe, const Lingering& lingers,
                    std::promise<base::Result<DWORD>> installed) {
        observer = &observe;
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
        MSG message{};
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE); // Gives the thread its message queue.
        Unique<HHOOK, UnhookWindowsHookEx> hook(
            SetWindowsHookExW(type, procedure, GetModuleHandleW(nullptr), 0));
        if (!hook)
            return installed.set_value(last_error());
        installed.set_value(GetCurrentThreadId());
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (message.message == owner_gone) {
                if (!lingers || !lingers())
                    return;
                lingering = &lingers;
                // Another hook may see the end of what waits, and keep it from this one.
                SetTimer(nullptr, 0, linger_check_period, nullptr);
            } else if (message.message == WM_TIMER && lingering) {
                if (!lingers())
                    return;
            } else if (message.message == task_posted) {
                base::guarded(reinterpret_cast<void (*)()>(message.lParam));
            }
        }
    }

    DWORD thread_id_ = 0;
    bool may_linger_ = false;
    std::jthread thread_;
};

/// Events that are still queued when the watcher is destroyed find its state gone.
template <typename Watcher, typename State>
struct HookWatcher final : Watcher {
    std::shared_ptr<State> state;
    std::unique_ptr<Hook> hook;

    static base::Result<std::unique_ptr<Watcher>> create(
        int type, std::shared_ptr<State> state,
        bool (*observe)(const std::shared_ptr<State>&, WPARAM, LPARAM)) {
        auto watcher = std::make_unique<HookWatcher>();
        watcher->state = std::move(state);
        watcher->hook =
            TRY(Hook::create(type, std::bind_front(observe, std::cref(watcher->state))));
        return watcher;
    }
};

template <typename State, typename Action>
void post_while_alive(const std::shared_ptr<State>& state, Action action) {
    ui_loop_post([weak = std::weak_ptr(state), action] {
        if (auto alive = weak.lock())
            action(*alive);
    });
}

struct MouseState {
    MouseEvents events;
    std::atomic<bool> is_move_queued = false;
};

constexpr struct {
    UINT press;
    UINT release;
    MouseButton button;
} buttons[] = {
    {WM_LBUTTONDOWN, WM_LBUTTONUP, MouseButton::Left},
    {WM_RBUTTONDOWN, WM_RBUTTONUP, MouseButton::Right},
    {WM_MBUTTONDOWN, WM_MBUTTONUP, MouseButton::Middle},
};

bool observe_mouse(const std::shared_ptr<MouseState>& state, WPARAM message, LPARAM details) {
    if (message == WM_MOUSEMOVE && state->events.on_move && !state->is_move_queued.exchange(true)) {
        post_while_alive(state, [](MouseState& alive) {
            alive.is_move_queued = false;
            alive.events.on_move();
        });
    }
    for (auto [press, release, button] : buttons) {
        auto handler = message == press ? &MouseEvents::on_press : &MouseEvents::on_release;
        if ((message != press && message != release) || !(state->events.*handler))
            continue;
        const auto& mouse = *reinterpret_cast<MSLLHOOKSTRUCT*>(details);
        // A busy system may hand the event to this thread late, but its stamp says when it came.
        auto time = moment_of(mouse.time, GetTickCount(), std::chrono::steady_clock::now());
        ButtonEvent event{button, {mouse.pt.x, mouse.pt.y}, time};
        post_while_alive(state, [=](MouseState& alive) { (alive.events.*handler)(event); });
    }
    return false;
}

/// Marks the input that our hooks send, which they all let through as it is.
constexpr ULONG_PTR own_input = 0x474C5054;

/// Documented as unassigned, so that no program acts on it.
constexpr WORD mask_key = 0xE8;

/// A modifier pressed and released alone, once the Esc between was held back, would open the
/// window's menu (Alt) or the Start menu (Win) over the program beneath. A key between makes it a
/// combination.
void send_mask() {
    INPUT keys[2]{};
    for (auto& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = mask_key;
        key.ki.dwExtraInfo = own_input;
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof keys[0]);
}

bool is_down(int key) {
    return GetAsyncKeyState(key) < 0;
}

/// The Esc press that a hook of ours held back, while the key is down: when it came, and when its
/// latest repeat did; zero otherwise. The newest hook sees a key first, and what it holds back the
/// others never see, so all of them share these.
std::atomic<std::chrono::steady_clock::rep> escape_pressed_at{0};
std::atomic<std::chrono::steady_clock::rep> escape_repeated_at{0};
/// Set while the press whose repeats are held back went to a window, and its release is let
/// through: a key whose release no program has had stays down by the system's reckoning, for every
/// program, until the next release.
std::atomic<bool> is_release_due{false};

/// A key's repeats follow each other faster than this. A press that comes later is a new one,
/// after a release that a hook did not see: Windows skips a hook that it finds slow. The user's
/// settings are read where a hold may begin, since a hook has no time to ask.
std::atomic<std::chrono::milliseconds::rep> repeat_gap_limit{1500};

void read_repeat_gap_limit() {
    FILTERKEYS filter{};
    filter.cbSize = sizeof filter;
    if (SystemParametersInfoW(SPI_GETFILTERKEYS, sizeof filter, &filter, 0))
        repeat_gap_limit = longest_repeat_gap(filter).count();
}

/// Whether `moment` is set, and less than `limit` ago.
bool came_within(std::chrono::steady_clock::rep moment, std::chrono::steady_clock::duration limit) {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return moment != 0 && now - std::chrono::steady_clock::duration(moment) < limit;
}

/// Whether an Esc that is held back is still down, by what the hooks have seen.
bool is_escape_held_back() {
    return came_within(escape_pressed_at, held_key_limit);
}

bool is_held_back_repeat() {
    return is_escape_held_back() &&
           came_within(escape_repeated_at, std::chrono::milliseconds(repeat_gap_limit));
}

void hold_back_escape_from(std::chrono::steady_clock::rep moment, bool press_was_seen = false) {
    is_release_due = press_was_seen;
    escape_repeated_at = moment;
    escape_pressed_at = moment;
}

/// The hook's side of an Esc watcher, which only the hook's thread uses.
struct EscapeKeys {
    /// The watcher's, and gone with it.
    std::weak_ptr<const std::function<void()>> on_escape;
    KeyPassing passing;

    /// A key's release follows its press, and its repeats come as presses: the window that never
    /// saw the press gets neither, even when the watcher has gone meanwhile.
    bool observe(WPARAM message, LPARAM details) const {
        const auto& key = *reinterpret_cast<KBDLLHOOKSTRUCT*>(details);
        if (key.vkCode != VK_ESCAPE || key.dwExtraInfo == own_input)
            return false;
        // With Alt down, Esc is a system key.
        if (message == WM_KEYUP || message == WM_SYSKEYUP) {
            escape_repeated_at = 0;
            bool is_due = is_release_due.exchange(false);
            return came_within(escape_pressed_at.exchange(0), held_key_limit) && !is_due;
        }
        if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN)
            return false;
        auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        if (is_held_back_repeat()) {
            escape_repeated_at = now;
            return true;
        }
        hold_back_escape_from(0);
        if (on_escape.expired())
            return false;
        ui_loop_post([weak = on_escape] {
            if (auto alive = weak.lock())
                (*alive)();
        });
        if (passing != KeyPassing::HoldBack)
            return false;
        // Wine leaves LLKHF_ALTDOWN out.
        if (is_down(VK_MENU) || is_down(VK_LWIN) || is_down(VK_RWIN))
            Hook::after_event(send_mask);
        hold_back_escape_from(now);
        return true;
    }
};

base::Result<std::unique_ptr<Hook>> hook_escape(std::shared_ptr<EscapeKeys> keys) {
    return Hook::create(
        WH_KEYBOARD_LL,
        [keys](WPARAM message, LPARAM details) { return keys->observe(message, details); },
        is_escape_held_back);
}

struct HookEscapeWatcher final : EscapeWatcher {
    std::shared_ptr<const std::function<void()>> on_escape;
    std::unique_ptr<Hook> hook;

    // Gone before the hook hears that the watcher is.
    ~HookEscapeWatcher() override { on_escape.reset(); }
};

/// A process has one target for the mouse's raw input, so there is one of these at a time.
struct RawWheelWatcher final : WheelWatcher {
    std::unique_ptr<MessageWindow> window;

    static bool register_mouse(DWORD flags, HWND target) {
        RAWINPUTDEVICE mouse{
            .usUsagePage = 1, .usUsage = 2, .dwFlags = flags, .hwndTarget = target};
        return RegisterRawInputDevices(&mouse, 1, sizeof mouse);
    }

    ~RawWheelWatcher() override { register_mouse(RIDEV_REMOVE, nullptr); }
};

std::optional<Wheel> wheel_of(HRAWINPUT handle) {
    RAWINPUT input{};
    UINT size = sizeof input;
    if (GetRawInputData(handle, RID_INPUT, &input, &size, sizeof input.header) == UINT(-1) ||
        input.header.dwType != RIM_TYPEMOUSE || !(input.data.mouse.usButtonFlags & RI_MOUSE_WHEEL))
        return std::nullopt;
    return Wheel{static_cast<SHORT>(input.data.mouse.usButtonData), is_down(VK_MENU)};
}

} // namespace

base::Result<std::unique_ptr<MouseWatcher>> MouseWatcher::create(MouseEvents events) {
    return HookWatcher<MouseWatcher, MouseState>::create(
        WH_MOUSE_LL, std::make_shared<MouseState>(std::move(events)), observe_mouse);
}

base::Result<std::unique_ptr<EscapeWatcher>> EscapeWatcher::create(std::function<void()> on_escape,
                                                                   KeyPassing passing) {
    auto watcher = std::make_unique<HookEscapeWatcher>();
    watcher->on_escape = std::make_shared<const std::function<void()>>(std::move(on_escape));
    if (passing == KeyPassing::HoldBack)
        read_repeat_gap_limit();
    watcher->hook = TRY(hook_escape(std::make_shared<EscapeKeys>(watcher->on_escape, passing)));
    return watcher;
}

base::Result<> hold_back_held_escape() {
    if (!is_down(VK_ESCAPE))
        return {};
    read_repeat_gap_limit();
    // The press went to a window, not to a hook; a hook of ours may hold its repeats already.
    if (!is_held_back_repeat())
        hold_back_escape_from(std::chrono::steady_clock::now().time_since_epoch().count(), true);
    // With no watcher to own it, the hook lingers until the release, and no longer.
    TRY(hook_escape(std::make_shared<EscapeKeys>(std::weak_ptr<const std::function<void()>>{},
                                                 KeyPassing::HoldBack)));
    // A release that came before the hook did would leave the next press held back as a repeat.
    if (!is_down(VK_ESCAPE))
        hold_back_escape_from(0);
    return {};
}

base::Result<std::unique_ptr<WheelWatcher>> WheelWatcher::create(
    std::function<void(Wheel)> on_wheel) {
    auto on_message = [on_wheel](UINT message, WPARAM, LPARAM input) -> std::optional<LRESULT> {
        if (auto wheel =
                message == WM_INPUT ? wheel_of(reinterpret_cast<HRAWINPUT>(input)) : std::nullopt)
            on_wheel(*wheel);
        return std::nullopt;
    };
    auto watcher = std::make_unique<RawWheelWatcher>();
    watcher->window =
        TRY(MessageWindow::create({.class_name = L"wheel", .parent = HWND_MESSAGE}, on_message));
    if (!RawWheelWatcher::register_mouse(RIDEV_INPUTSINK, watcher->window->handle()))
        return last_error();
    return watcher;
}

DoubleClickLimits double_click_limits() {
    return {std::chrono::milliseconds(GetDoubleClickTime()),
            {GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK)}};
}

bool is_any_mouse_button_down() {
    // The physical buttons, before a left-handed user's swap, which only exchanges two of them.
    return is_down(VK_LBUTTON) || is_down(VK_RBUTTON) || is_down(VK_MBUTTON);
}

} // namespace os
