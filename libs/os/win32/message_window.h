#pragma once

#include <os/win32/support.h>

#include <functional>
#include <optional>

namespace os::win32 {

/// A window of our own with the messages that it gets. The handler gives nothing for a message
/// that it leaves to the system, and may destroy this object.
class MessageWindow {
public:
    using Handler = std::function<std::optional<LRESULT>(UINT message, WPARAM, LPARAM)>;

    struct Description {
        /// Other programs find the window by this name.
        std::wstring class_name;
        std::wstring title{};
        DWORD style = WS_POPUP;
        DWORD extended_style = WS_EX_TOOLWINDOW;
        RECT bounds{};
        /// `HWND_MESSAGE` for a window that needs no broadcasts and never takes the foreground.
        HWND parent = nullptr;
    };

    /// The window is hidden. `handler` gets no message before this has returned.
    static base::Result<std::unique_ptr<MessageWindow>> create(const Description& description,
                                                               Handler handler);
    ~MessageWindow();

    HWND handle() const { return handle_; }

private:
    MessageWindow(HWND handle, Handler handler);

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    HWND handle_;
    std::shared_ptr<Handler> handler_;
};

} // namespace os::win32
