#pragma once

#include <base/log.h>
#include <d2d/d2d.h>
#include <host/app.h>

/// The window of the spotlight, the magnifier or the screen zoom: it covers one monitor, and its
/// tool draws it. Whatever fails in a tool closes the tool, so that it never blocks the screen.
/// For the UI thread only.
class ToolWindow {
public:
    /// Holds the tool for as long as it is open. Emptying it closes the tool at once.
    using Slot = std::unique_ptr<ToolWindow>;

    struct Description {
        const char* label;
        base::Logger logger;
        /// Shows what lies beneath, and lets the mouse through to it.
        bool see_through = false;
        /// When not, the window beneath keeps the keyboard. Either way the Esc that closes the
        /// tool is kept from it.
        bool takes_keyboard = true;
    };

    /// Makes a `Tool`, which has a static `description`, and shows it with its first frame.
    template <typename Tool, typename... Arguments>
    static void open(Slot& slot, Arguments&... arguments) {
        open(slot, Tool::description, [&] { return std::make_unique<Tool>(slot, arguments...); });
    }

    virtual ~ToolWindow();

    os::Window& window() { return *window_; }

protected:
    ToolWindow(Slot& slot, host::App& app, const Description& description, os::PhysicalRect bounds);

    virtual void show() {
        window_->show(description_.takes_keyboard ? os::Focus::Take : os::Focus::Leave);
    }
    /// Every 16 ms. The target leaves the screen alone when a frame is the same as the last.
    virtual void on_tick() = 0;
    virtual void on_escape() = 0;
    virtual void on_pointer_moved(os::PhysicalPoint) {}
    virtual void on_button_released(os::MouseButton) {}
    virtual void on_wheel(os::Wheel) {}

    /// Takes effect when the running handler has returned.
    void close() { is_closed_ = true; }
    /// Ends the ticks, and the listening to what is meant for other windows.
    void freeze();
    bool is_frozen() const { return !timer_; }

    host::App& app() const { return app_; }
    d2d::RenderTarget& target() { return *target_; }
    /// Measured from the window's top-left corner.
    base::Result<os::PhysicalPoint> pointer_position() const;

private:
    static void open(Slot& slot, const Description& description, const std::function<Slot()>& make);

    void on_escape_anywhere();

    /// Runs a handler, and then destroys the tool if it has closed or failed.
    void handle(const std::function<void()>& handler);

    template <typename... Arguments>
    std::function<void(Arguments...)> calling(void (ToolWindow::*handler)(Arguments...)) {
        return [this, handler](Arguments... arguments) {
            handle([&] { (this->*handler)(arguments...); });
        };
    }

    Slot& slot_;
    host::App& app_;
    const Description& description_;
    bool took_keyboard_from_canvas_ = false;
    std::unique_ptr<os::Window> window_;
    std::unique_ptr<d2d::RenderTarget> target_;
    std::unique_ptr<os::Timer> timer_;
    std::unique_ptr<os::EscapeWatcher> escape_watcher_;
    std::unique_ptr<os::Timer> escape_delay_;
    std::unique_ptr<os::WheelWatcher> wheel_watcher_;
    bool is_handling_ = false;
    bool is_closed_ = false;
};
