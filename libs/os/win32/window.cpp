#include <os/window.h>

#include "icon.h"
#include "message_window.h"
#include "screen.h"

#include <base/text.h>
#include <os/version.h>
#include <os/win32/native_window.h>

#include <dwmapi.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

namespace os {
namespace {

using namespace win32;

constexpr UINT in_place = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
constexpr DWORD exclude_from_capture = 0x11; // WDA_EXCLUDEFROMCAPTURE

struct EdgeCodes {
    Edge edge;
    WPARAM sizing;
    WPARAM hit_test;
};

constexpr EdgeCodes edges[] = {
    {Edge::Left, WMSZ_LEFT, HTLEFT},
    {Edge::Right, WMSZ_RIGHT, HTRIGHT},
    {Edge::Top, WMSZ_TOP, HTTOP},
    {Edge::Bottom, WMSZ_BOTTOM, HTBOTTOM},
    {Edge::TopLeft, WMSZ_TOPLEFT, HTTOPLEFT},
    {Edge::TopRight, WMSZ_TOPRIGHT, HTTOPRIGHT},
    {Edge::BottomLeft, WMSZ_BOTTOMLEFT, HTBOTTOMLEFT},
    {Edge::BottomRight, WMSZ_BOTTOMRIGHT, HTBOTTOMRIGHT},
};

/// The handler is a copy, because it may destroy the window that it belongs to.
template <typename Handler, typename... Arguments>
LRESULT raise(Handler handler, Arguments... arguments) {
    if (handler)
        handler(arguments...);
    return 0;
}

MessageWindow::Description describe(const WindowOptions& options) {
    auto when = [](bool condition, DWORD bits) { return condition ? bits : 0; };
    return {
        .class_name = window_class(options.label),
        .title = to_wide(options.title),
        // A see-through window must clear its own surface under its web view too.
        .style = WS_POPUP | when(!options.transparent, WS_CLIPCHILDREN) |
                 when(options.in_taskbar, WS_SYSMENU | WS_MINIMIZEBOX) |
                 when(options.resizable, WS_THICKFRAME),
        .extended_style = (options.in_taskbar ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW) |
                          when(options.always_on_top, WS_EX_TOPMOST) |
                          when(options.transparent, WS_EX_LAYERED) |
                          when(options.click_through, WS_EX_TRANSPARENT) |
                          when(options.kind == WindowKind::Overlay, WS_EX_NOACTIVATE),
        .bounds = to_native(options.bounds),
    };
}

bool can_exclude_from_capture() {
    constexpr std::uint64_t first_build = 19041;
    static const bool can = base::whole_number(os_build_number().value_or("")) >= first_build;
    return can;
}

bool uses_light_theme() {
    DWORD light = 1;
    DWORD size = sizeof light;
    RegGetValueW(HKEY_CURRENT_USER,
                 LR"(Software\Microsoft\Windows\CurrentVersion\Themes\Personalize)",
                 L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size);
    return light != 0;
}

class Win32Window final : public Window {
public:
    static base::Result<std::unique_ptr<Window>> create(const WindowOptions& options,
                                                        WindowEvents events) {
        auto window = std::make_unique<Win32Window>(options);
        window->window_ = TRY(MessageWindow::create(
            describe(options), std::bind_front(&Win32Window::on_message, window.get())));
        window->set_up();
        window->events_ = std::move(events);
        return window;
    }

    explicit Win32Window(const WindowOptions& options) : options_(options) {}

    ~Win32Window() override { give_keyboard_back(); }

    HWND handle() const { return window_->handle(); }
    bool is_transparent() const { return options_.transparent; }

    void show(Focus wanted) override {
        is_visible_ = true;
        if (!is_concealed_)
            SetWindowPos(handle(), options_.always_on_top ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                         in_place | SWP_SHOWWINDOW);
        if (wanted == Focus::Take)
            focus();
    }

    void hide() override {
        is_visible_ = false;
        give_keyboard_back();
        ShowWindow(handle(), SW_HIDE); // Unlike SetWindowPos, this passes the keyboard on.
    }

    bool is_visible() const override { return is_visible_; }

    void focus() override {
        if (!is_visible_ || options_.kind == WindowKind::Overlay)
            return;
        if (HWND front = GetForegroundWindow(); !options_.in_taskbar && !is_ours(front))
            keyboard_came_from_ = front;
        take_foreground(handle());
        SetFocus(handle());
    }

    bool is_foreground() const override { return GetForegroundWindow() == handle(); }

    void set_always_on_top(bool on_top) override {
        options_.always_on_top = on_top;
        SetWindowPos(handle(), on_top ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, in_place);
    }

    void raise_without_focus() override { set_always_on_top(true); }

    PhysicalRect bounds() const override {
        // A minimised window is parked far off the screen.
        RECT rect{};
        return !is_minimized() && GetWindowRect(handle(), &rect) ? from_native(rect)
                                                                 : options_.bounds;
    }

    void set_bounds(PhysicalRect bounds) override {
        if (windowed_bounds_)
            windowed_bounds_ = bounds;
        else
            place(bounds);
    }

    /// Apart, the two calls would let a frame show the window moved but still under another.
    void set_bounds_and_raise(PhysicalRect bounds) override {
        options_.always_on_top = true;
        if (windowed_bounds_) {
            windowed_bounds_ = bounds;
            return raise_without_focus();
        }
        bool was_placing = std::exchange(is_placing_, true);
        SetWindowPos(handle(), HWND_TOPMOST, bounds.x, bounds.y, bounds.width, bounds.height,
                     SWP_NOACTIVATE);
        is_placing_ = was_placing;
    }

    Monitor monitor() const override {
        return monitor_of(MonitorFromWindow(handle(), MONITOR_DEFAULTTONEAREST));
    }
    double scale() const override { return monitor().scale; }

    void minimize() override { ShowWindow(handle(), SW_MINIMIZE); }

    void unminimize() override {
        if (is_minimized())
            ShowWindow(handle(), SW_RESTORE);
    }

    bool is_minimized() const override { return IsIconic(handle()); }

    void set_fullscreen(bool fullscreen) override {
        if (fullscreen == is_fullscreen())
            return;
        auto earlier =
            std::exchange(windowed_bounds_, fullscreen ? std::optional(bounds()) : std::nullopt);
        apply_shadow();
        place(earlier.value_or(monitor().bounds));
    }

    bool is_fullscreen() const override { return windowed_bounds_.has_value(); }
    PhysicalRect windowed_bounds() const override { return windowed_bounds_.value_or(bounds()); }

    /// It takes effect on see-through windows only, since Windows wants them layered for it.
    void set_click_through(bool click_through) override {
        LONG style = GetWindowLongW(handle(), GWL_EXSTYLE) & ~WS_EX_TRANSPARENT;
        SetWindowLongW(handle(), GWL_EXSTYLE, style | (click_through ? WS_EX_TRANSPARENT : 0));
    }

    void set_excluded_from_capture(bool excluded) override {
        bool is_overlay = options_.kind == WindowKind::Overlay;
        // Older versions take the value for WDA_MONITOR, say yes, and show the window black in
        // every capture. There an overlay hides for a capture; other windows keep the black.
        DWORD affinity = !excluded                    ? WDA_NONE
                         : can_exclude_from_capture() ? exclude_from_capture
                                                      : WDA_MONITOR;
        bool is_applied = !(is_overlay && affinity == WDA_MONITOR) &&
                          SetWindowDisplayAffinity(handle(), affinity);
        // Some versions refuse this for a window that is shown with UpdateLayeredWindow.
        bool conceal = excluded && !is_applied && is_overlay;
        if (std::exchange(is_concealed_, conceal) != conceal && is_visible_)
            ShowWindow(handle(), conceal ? SW_HIDE : SW_SHOWNA);
    }

    void start_dragging() override { start_system_drag(HTCAPTION); }

    void start_resize_dragging(Edge edge) override {
        if (options_.resizable)
            start_system_drag(std::ranges::find(edges, edge, &EdgeCodes::edge)->hit_test);
    }

private:
    static bool is_ours(HWND window) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        return process == GetCurrentProcessId();
    }

    /// The keyboard of a window that goes is handed on by the system to a window of its choosing:
    /// Windows passes over those that are not in the task bar, and Wine takes the next window of
    /// all, such as our toolbar. Neither need be the slide show that a tool took it from.
    void give_keyboard_back() {
        HWND earlier = std::exchange(keyboard_came_from_, nullptr);
        if (earlier && is_foreground() && IsWindow(earlier) && IsWindowVisible(earlier) &&
            IsWindowEnabled(earlier) && !IsIconic(earlier))
            SetForegroundWindow(earlier);
    }

    void set_up() {
        for (WPARAM size : {ICON_SMALL, ICON_BIG})
            SendMessageW(handle(), WM_SETICON, size, reinterpret_cast<LPARAM>(default_icon()));
        if (!options_.in_taskbar) {
            // A window that fades out would still be in the capture that it was hidden for.
            BOOL disabled = TRUE;
            DwmSetWindowAttribute(handle(), DWMWA_TRANSITIONS_FORCEDISABLED, &disabled,
                                  sizeof disabled);
        }
        if (is_layered_page()) {
            SetLayeredWindowAttributes(handle(), 0, 255, LWA_ALPHA);
            // Blurring an empty region blurs nothing, but makes the surface's alpha count.
            Unique<HRGN, DeleteObject> empty(CreateRectRgn(0, 0, -1, -1));
            DWM_BLURBEHIND blur{DWM_BB_ENABLE | DWM_BB_BLURREGION, TRUE, empty.get(), FALSE};
            DwmEnableBlurBehindWindow(handle(), &blur);
        }
        apply_shadow();
        if (options_.excluded_from_capture)
            set_excluded_from_capture(true);
        SetWindowPos(handle(), nullptr, 0, 0, 0, 0, in_place | SWP_NOZORDER | SWP_FRAMECHANGED);
    }

    /// A window has its shadow while any of the frame reaches into the client area.
    void apply_shadow() {
        MARGINS frame{0, 0, 0, is_fullscreen() ? 0 : 1};
        if (options_.shadow)
            DwmExtendFrameIntoClientArea(handle(), &frame);
    }

    void place(PhysicalRect bounds) {
        bool was_placing = std::exchange(is_placing_, true);
        SetWindowPos(handle(), nullptr, bounds.x, bounds.y, bounds.width, bounds.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        is_placing_ = was_placing;
    }

    void start_system_drag(WPARAM part) {
        int button = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
        POINT pointer{};
        if (is_fullscreen() || GetAsyncKeyState(button) >= 0 || !GetCursorPos(&pointer))
            return;
        ReleaseCapture();
        PostMessageW(handle(), WM_NCLBUTTONDOWN, part, MAKELPARAM(pointer.x, pointer.y));
    }

    std::optional<LRESULT> on_message(UINT message, WPARAM wparam, LPARAM lparam) {
        switch (message) {
            // The sizing frame exists only so that the system will resize the window for us.
            case WM_NCCALCSIZE:
                return 0;
            case WM_NCHITTEST:
                return HTCLIENT;
            case WM_WINDOWPOSCHANGED: // A new monitor comes with a move.
                refresh_hit_test_area(*reinterpret_cast<const WINDOWPOS*>(lparam));
                return std::nullopt; // The system's handling sends WM_MOVE and WM_SIZE.
            case WM_NCACTIVATE:
                return DefWindowProcW(handle(), message, wparam, -1);
            case WM_SYSCOMMAND: // Alt alone would open a menu that the window does not have.
                return (wparam & 0xfff0) == SC_KEYMENU ? std::optional<LRESULT>(0) : std::nullopt;
            case WM_ERASEBKGND:
                erase(reinterpret_cast<HDC>(wparam));
                return TRUE;
            case WM_CLOSE:
                return options_.closable ? raise(events_.on_close_requested) : 0;
            case WM_SETTINGCHANGE:
                if (bool light = uses_light_theme(); std::exchange(is_light_, light) != light)
                    raise(events_.on_theme_changed);
                return 0;
            case WM_GETMINMAXINFO:
                limit_size(*reinterpret_cast<MINMAXINFO*>(lparam));
                return 0;
            case WM_SIZING:
                shape(wparam, *reinterpret_cast<RECT*>(lparam));
                return TRUE;
            case WM_MOVE:
                options_.bounds = bounds();
                return 0;
            case WM_SIZE:
                return on_size();
            case WM_DPICHANGED:
                // The suggestion keeps the logical size; bounds that we ask for are final.
                if (options_.kind == WindowKind::Page && !is_placing_)
                    place(is_fullscreen() ? monitor().bounds
                                          : from_native(*reinterpret_cast<RECT*>(lparam)));
                return raise(events_.on_scale_changed, scale_of(LOWORD(wparam)));
            default:
                return options_.kind == WindowKind::Page ? std::nullopt
                                                         : on_input(message, wparam, lparam);
        }
    }

    std::optional<LRESULT> on_input(UINT message, WPARAM wparam, LPARAM lparam) {
        switch (message) {
            case WM_MOUSEMOVE:
                return raise(events_.on_pointer_moved,
                             PhysicalPoint{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
            case WM_LBUTTONUP:
                return raise(events_.on_button_released, MouseButton::Left);
            case WM_RBUTTONUP:
                return raise(events_.on_button_released, MouseButton::Right);
            case WM_MBUTTONUP:
                return raise(events_.on_button_released, MouseButton::Middle);
            case WM_MOUSEWHEEL:
                return raise(events_.on_wheel,
                             Wheel{GET_WHEEL_DELTA_WPARAM(wparam), GetKeyState(VK_MENU) < 0});
            case WM_KEYDOWN:
                return wparam == VK_ESCAPE ? raise(events_.on_escape) : 0;
            default:
                return std::nullopt;
        }
    }

    LRESULT on_size() {
        options_.bounds = bounds();
        auto size = options_.bounds.size();
        return std::exchange(reported_size_, size) == size ? 0 : raise(events_.on_resized, size);
    }

    /// GDI writes zero alpha, so its black is see-through where the alpha counts.
    void erase(HDC surface) const {
        RECT client{};
        GetClientRect(handle(), &client);
        FillRect(surface, &client, GetStockBrush(options_.transparent ? BLACK_BRUSH : WHITE_BRUSH));
    }

    void limit_size(MINMAXINFO& limits) const {
        auto [width, height] = options_.minimum_size.to_physical(scale());
        limits.ptMinTrackSize = {width, height};
    }

    void shape(WPARAM sizing_edge, RECT& proposed) const {
        auto codes = std::ranges::find(edges, sizing_edge, &EdgeCodes::sizing);
        if (events_.on_sizing && codes != std::end(edges))
            proposed = to_native(events_.on_sizing(codes->edge, from_native(proposed)));
    }

    bool is_layered_page() const {
        return options_.transparent && options_.kind == WindowKind::Page;
    }

    /// Windows keeps a layered window's old hit-test area after it has been moved or resized,
    /// until its attributes are set again; clicks on the part that a grown toolbar or whiteboard
    /// has gained would otherwise fall through to the window below.
    void refresh_hit_test_area(const WINDOWPOS& position) const {
        constexpr UINT unmoved = SWP_NOMOVE | SWP_NOSIZE;
        if (is_layered_page() && (position.flags & unmoved) != unmoved)
            SetLayeredWindowAttributes(handle(), 0, 255, LWA_ALPHA);
    }

    /// Its bounds are the last ones before the window was minimised.
    WindowOptions options_;
    WindowEvents events_;
    PhysicalSize reported_size_ = options_.bounds.size();
    /// Set while in full screen.
    std::optional<PhysicalRect> windowed_bounds_;
    bool is_visible_ = false;
    /// Off the screen to stay out of a capture, though it counts as visible.
    bool is_concealed_ = false;
    bool is_placing_ = false;
    bool is_light_ = uses_light_theme();
    std::unique_ptr<MessageWindow> window_;
    /// Another program's window that had the keyboard when this one, which is not in the task
    /// bar, took it.
    HWND keyboard_came_from_ = nullptr;
};

} // namespace

base::Result<std::unique_ptr<Window>> Window::create(const WindowOptions& options,
                                                     WindowEvents events) {
    return Win32Window::create(options, std::move(events));
}

HWND win32::native_window(Window& window) {
    return static_cast<Win32Window&>(window).handle();
}

bool win32::is_transparent(const Window& window) {
    return static_cast<const Win32Window&>(window).is_transparent();
}

} // namespace os
