#include <os/process.h>

#include "message_window.h"
#include "own_start.h"

#include <base/file.h>

namespace os {
namespace {

using namespace win32;

constexpr DWORD patience_ms = 10'000;

/// The mutex decides who is first; the window takes the later starts.
struct HeldLock final : InstanceLock {
    UniqueHandle mutex;
    std::unique_ptr<MessageWindow> window;
};

/// The working folder and then the arguments, separated by NUL.
std::string describe_own_start() {
    std::error_code ignored;
    auto text = base::to_utf8(std::filesystem::current_path(ignored));
    for (const auto& argument : command_line())
        text.append(1, '\0').append(argument);
    return text;
}

SecondStart read_start(const COPYDATASTRUCT& data) {
    auto parts = base::split({static_cast<const char*>(data.lpData), data.cbData}, '\0');
    return {{parts.begin() + 1, parts.end()}, std::string(parts.front())};
}

bool hand_over(const std::wstring& name) {
    HWND first = FindWindowExW(HWND_MESSAGE, nullptr, name.c_str(), nullptr);
    if (!first)
        return false;
    DWORD process = 0;
    GetWindowThreadProcessId(first, &process);
    AllowSetForegroundWindow(process);

    auto text = describe_own_start();
    COPYDATASTRUCT data{0, static_cast<DWORD>(text.size()), text.data()};
    return SendMessageTimeoutW(first, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                               SMTO_ERRORONEXIT, patience_ms, nullptr);
}

} // namespace

base::Result<std::unique_ptr<InstanceLock>> InstanceLock::claim(
    const std::string& identifier, std::function<void(SecondStart)> on_second_start) {
    wait_for_predecessor();
    auto name = to_wide(identifier);
    auto lock = std::make_unique<HeldLock>();

    // The holder may have no window yet, or be on its way out.
    auto is_first = [&] {
        lock->mutex.reset(CreateMutexW(nullptr, FALSE, (L"Local\\" + name).c_str()));
        DWORD outcome = WaitForSingleObject(lock->mutex.get(), 0);
        return outcome == WAIT_OBJECT_0 || outcome == WAIT_ABANDONED;
    };
    for (auto deadline = GetTickCount64() + patience_ms; !is_first(); Sleep(20)) {
        if (hand_over(name))
            return nullptr;
        if (GetTickCount64() > deadline)
            return base::error("another copy is running and does not answer");
    }

    auto on_message = [on_second_start](UINT message, WPARAM,
                                        LPARAM data) -> std::optional<LRESULT> {
        if (message != WM_COPYDATA)
            return std::nullopt;
        on_second_start(read_start(*reinterpret_cast<COPYDATASTRUCT*>(data)));
        return TRUE;
    };
    lock->window =
        TRY(MessageWindow::create({.class_name = name, .parent = HWND_MESSAGE}, on_message));
    // An elevated copy would not hear an ordinary second start otherwise.
    ChangeWindowMessageFilterEx(lock->window->handle(), WM_COPYDATA, MSGFLT_ALLOW, nullptr);
    return lock;
}

} // namespace os
