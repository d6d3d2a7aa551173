#include "message_window.h"

#include <base/failure.h>

namespace os::win32 {

base::Result<std::unique_ptr<MessageWindow>> MessageWindow::create(const Description& description,
                                                                   Handler handler) {
    WNDCLASSW type{};
    type.lpfnWndProc = procedure;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.lpszClassName = description.class_name.c_str();
    if (!RegisterClassW(&type) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return last_error();

    auto [left, top, right, bottom] = description.bounds;
    HWND handle =
        CreateWindowExW(description.extended_style, type.lpszClassName, description.title.c_str(),
                        description.style, left, top, right - left, bottom - top,
                        description.parent, nullptr, type.hInstance, nullptr);
    if (!handle)
        return last_error();
    return std::unique_ptr<MessageWindow>(new MessageWindow(handle, std::move(handler)));
}

MessageWindow::MessageWindow(HWND handle, Handler handler)
    : handle_(handle), handler_(std::make_shared<Handler>(std::move(handler))) {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

MessageWindow::~MessageWindow() {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
}

LRESULT MessageWindow::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    std::optional<LRESULT> result;
    if (auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        base::guarded(
            [&, handler = self->handler_] { result = (*handler)(message, wparam, lparam); });
    // Left to the system, WM_CLOSE would destroy the window behind its owner's back.
    if (result || message == WM_CLOSE)
        return result.value_or(0);
    return DefWindowProcW(window, message, wparam, lparam);
}

} // namespace os::win32
