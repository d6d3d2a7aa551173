#pragma once

#include <os/window.h>
#include <webview/webview.h>

#include <memory>
#include <string>

namespace host {

class App;

/// A window that shows one page of the program. For the UI thread only.
class Window : public std::enable_shared_from_this<Window> {
public:
    struct Events {
        /// The window is about to close, whoever asked for it.
        std::function<void()> on_close_requested{};
        /// The window is gone and its label is free.
        std::function<void()> on_destroyed{};
        std::function<void()> on_resized{};
        std::function<os::PhysicalRect(os::Edge, os::PhysicalRect proposed)> on_sizing{};
        /// The scale factor or the system's theme has changed.
        std::function<void()> on_appearance_changed{};
    };

    Window(App& app, std::string label) : app_(app), label_(std::move(label)) {}

    const std::string& label() const { return label_; }
    os::Window& native() { return *native_; }

    /// Queues `script` for the page.
    void page_eval(const std::string& script) { view_->evaluate(script); }
    base::Result<> page_set_zoom(double factor) { return view_->set_zoom(factor); }

    /// Restores, shows and focuses the window.
    void bring_forward();
    /// The window closes after the caller has returned to the event loop.
    void close();

    Events events;

private:
    friend class App;

    base::Result<> open(webview::Environment& environment, const os::WindowOptions& options,
                        std::string_view page);
    os::WindowEvents native_events();
    webview::ViewEvents view_events(const std::string& key);

    App& app_;
    std::string label_;
    std::unique_ptr<os::Window> native_;
    std::unique_ptr<webview::View> view_;
};

/// Bounds of that size in the middle of `monitor`.
os::PhysicalRect centred(os::LogicalSize size, const os::Monitor& monitor);

} // namespace host
