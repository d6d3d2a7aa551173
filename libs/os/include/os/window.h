#pragma once

#include <base/result.h>
#include <os/geometry.h>
#include <os/image.h>
#include <os/input.h>
#include <os/monitor.h>

#include <functional>
#include <memory>
#include <string>

namespace os {

enum class Edge { Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

enum class Focus { Take, Leave };

enum class WindowKind {
    /// Holds a web view. The user may move it, and the system may keep it in step with the scale.
    Page,
    /// Painted by the drawing library; it has exactly the bounds that it is given.
    Drawn,
    /// Drawn, and never activated: it stays above full-screen windows and moves without delay.
    Overlay,
};

struct WindowOptions {
    /// Names the window to dialogs and to other programs; unique among this program's windows.
    std::string label;
    std::string title{};
    WindowKind kind = WindowKind::Page;
    PhysicalRect bounds{};
    LogicalSize minimum_size{};
    bool transparent = false;
    bool resizable = false;
    /// Whether the system's close command (Alt+F4) reaches the window.
    bool closable = true;
    bool always_on_top = false;
    /// A small tool that keeps the bounds it is given among the other windows: a window manager
    /// that tiles the windows lets it float. Windows tiles none, so there it changes nothing.
    bool floats = false;
    bool in_taskbar = true;
    bool shadow = false;
    bool click_through = false;
    bool excluded_from_capture = false;
};

struct WindowEvents {
    /// The window stays until its owner destroys it.
    std::function<void()> on_close_requested{};
    /// Not raised for minimising.
    std::function<void(PhysicalSize)> on_resized{};
    /// Gives the bounds to take while the user drags an edge toward `proposed`.
    std::function<PhysicalRect(Edge, PhysicalRect proposed)> on_sizing{};
    std::function<void(double scale)> on_scale_changed{};
    std::function<void()> on_theme_changed{};

    // Input of drawn windows. Positions are measured from the window's top-left corner.
    std::function<void(PhysicalPoint)> on_pointer_moved{};
    std::function<void(MouseButton)> on_button_released{};
    std::function<void(Wheel)> on_wheel{};
    std::function<void()> on_escape{};
};

/// A window without a frame, so its outer bounds and its client area are the same. A query gives
/// what the last request asked for, also where the system carries requests out later.
class Window {
public:
    /// The new window is hidden. No event is raised before `create` has returned.
    static base::Result<std::unique_ptr<Window>> create(const WindowOptions& options,
                                                        WindowEvents events);
    virtual ~Window() = default;

    /// Also brings the window to the front of its layer.
    virtual void show(Focus focus) = 0;
    virtual void hide() = 0;
    virtual bool is_visible() const = 0;

    virtual void focus() = 0;
    virtual bool is_foreground() const = 0;
    virtual void set_always_on_top(bool on_top) = 0;
    /// Puts the window above the other always-on-top windows, full-screen ones included.
    virtual void raise_without_focus() = 0;

    virtual PhysicalRect bounds() const = 0;
    /// Changes neither the order of the windows nor the focus.
    virtual void set_bounds(PhysicalRect bounds) = 0;
    /// Both of these, in one step where the system can.
    virtual void set_bounds_and_raise(PhysicalRect bounds) {
        set_bounds(bounds);
        raise_without_focus();
    }
    /// The monitor that holds most of the window.
    virtual Monitor monitor() const = 0;
    virtual double scale() const = 0;

    virtual void minimize() = 0;
    virtual void unminimize() = 0;
    virtual bool is_minimized() const = 0;
    /// Leaving full screen brings the earlier bounds back. It works on a hidden window too.
    virtual void set_fullscreen(bool fullscreen) = 0;
    virtual bool is_fullscreen() const = 0;
    /// What leaving full screen brings back; outside full screen, the bounds.
    virtual PhysicalRect windowed_bounds() const = 0;

    virtual void set_click_through(bool click_through) = 0;
    /// X11 cannot do this for other programs' captures; there an overlay window leaves the screen
    /// for as long as it is excluded, and other windows stay as they are.
    virtual void set_excluded_from_capture(bool excluded) = 0;

    /// Let the user move or resize the window with the left button, if it is still held. Both
    /// return at once.
    virtual void start_dragging() = 0;
    virtual void start_resize_dragging(Edge edge) = 0;
};

/// The icon of the tray, of notifications and of every window made from now on.
void set_default_window_icon(const Image& icon);

} // namespace os
