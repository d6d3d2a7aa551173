#include <os/menu.h>

#include "icon.h"
#include "message_window.h"
#include "screen.h"

#include <base/failure.h>
#include <base/text.h>
#include <os/event_loop.h>
#include <os/win32/native_window.h>

#include <shellapi.h>

namespace os {
namespace {

using namespace win32;

/// Shows the menu at the pointer until it is closed, and then gives the keyboard back to `after`.
void run_menu(const Menu& items, const MenuHandler& on_choice, HWND after) {
    Unique<HMENU, DestroyMenu> menu(CreatePopupMenu());
    for (UINT_PTR number = 1; const auto& item : items) {
        auto text = to_wide(base::replace_all(item.label, "&", "&&"));
        AppendMenuW(menu.get(), item.is_separator ? MF_SEPARATOR : MF_STRING, number++,
                    text.c_str());
    }

    // A menu closes on a click elsewhere only while its owner is in the foreground. The owner is a
    // window of its own, since any other may be destroyed while the menu is open.
    std::shared_ptr<MessageWindow> owner = base::must(MessageWindow::create(
        {.class_name = L"menu", .extended_style = WS_EX_TOOLWINDOW | WS_EX_TOPMOST},
        [](UINT, WPARAM, LPARAM) { return std::nullopt; }));
    take_foreground(owner->handle());
    auto pointer = base::must(cursor_screen_position());
    int chosen = TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                pointer.x, pointer.y, 0, owner->handle(), nullptr);
    if (GetForegroundWindow() == owner->handle() && IsWindowVisible(after))
        SetForegroundWindow(after);
    // Without a message for the owner after the menu, the next menu would close at once.
    // Destroying the owner would take the message from the queue, so that waits for its turn.
    PostMessageW(owner->handle(), WM_NULL, 0, 0);
    ui_loop_post([owner = std::move(owner)] {});

    if (chosen > 0)
        on_choice(items[chosen - 1].id);
}

template <std::size_t size>
void copy_text(wchar_t (&field)[size], const std::string& text) {
    to_wide(text).copy(field, size - 1);
}

class NotifyIcon;
NotifyIcon* current_icon = nullptr;

class NotifyIcon final : public Tray {
public:
    static base::Result<std::unique_ptr<Tray>> create(TrayOptions options) {
        auto tray = std::make_unique<NotifyIcon>(std::move(options));
        tray->window_ = TRY(MessageWindow::create(
            {.class_name = L"tray"}, std::bind_front(&NotifyIcon::on_message, tray.get())));
        // An elevated program would not hear the task bar otherwise.
        ChangeWindowMessageFilterEx(tray->window_->handle(), tray->taskbar_created_, MSGFLT_ALLOW,
                                    nullptr);
        tray->add();
        current_icon = tray.get();
        return tray;
    }

    explicit NotifyIcon(TrayOptions options) : options_(std::move(options)) {}

    ~NotifyIcon() override {
        if (current_icon != this)
            return;
        current_icon = nullptr;
        auto icon = identity();
        Shell_NotifyIconW(NIM_DELETE, &icon);
    }

    void replace_menu(Menu menu) override { options_.menu = std::move(menu); }

    bool show_balloon(const std::string& title, const std::string& body) const {
        auto icon = identity();
        icon.uFlags = NIF_INFO;
        icon.dwInfoFlags = NIIF_USER;
        copy_text(icon.szInfoTitle, title);
        copy_text(icon.szInfo, body);
        return Shell_NotifyIconW(NIM_MODIFY, &icon);
    }

private:
    static constexpr UINT icon_message = WM_APP;

    NOTIFYICONDATAW identity() const {
        NOTIFYICONDATAW icon{};
        icon.cbSize = sizeof icon;
        icon.hWnd = window_->handle();
        icon.uID = 1;
        return icon;
    }

    /// At login the task bar may be missing, or too busy to answer though it has taken the icon.
    void add() {
        auto icon = identity();
        icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        icon.uCallbackMessage = icon_message;
        icon.hIcon = default_icon();
        copy_text(icon.szTip, options_.tooltip);
        bool is_shown = Shell_NotifyIconW(NIM_ADD, &icon) || Shell_NotifyIconW(NIM_MODIFY, &icon);
        retry_ = is_shown ? nullptr : Timer::create(std::chrono::seconds(2), [this] { add(); });
    }

    std::optional<LRESULT> on_message(UINT message, WPARAM, LPARAM mouse_message) {
        if (message == taskbar_created_)
            add();
        else if (message == icon_message && mouse_message == WM_LBUTTONUP)
            ui_loop_post(options_.on_click);
        else if (message == icon_message && mouse_message == WM_RBUTTONUP)
            ui_loop_post(std::bind_front(run_menu, options_.menu, options_.on_choice, nullptr));
        else
            return std::nullopt;
        return 0;
    }

    TrayOptions options_;
    const UINT taskbar_created_ = RegisterWindowMessageW(L"TaskbarCreated");
    std::unique_ptr<MessageWindow> window_;
    std::unique_ptr<Timer> retry_;
};

} // namespace

void menu_show_context(Window& owner, Menu menu, MenuHandler on_choice) {
    ui_loop_post(
        std::bind_front(run_menu, std::move(menu), std::move(on_choice), native_window(owner)));
}

base::Result<std::unique_ptr<Tray>> Tray::create(TrayOptions options) {
    return NotifyIcon::create(std::move(options));
}

base::Result<> notify(const std::string& title, const std::string& body) {
    if (!current_icon || !current_icon->show_balloon(title, body))
        return base::error("the notification area did not take the notification");
    return {};
}

} // namespace os
