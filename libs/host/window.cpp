#include <host/window.h>

#include "bridge.h"
#include "facilities/shell.h"

#include <base/log.h>
#include <host/app.h>

namespace host {
namespace {

constexpr base::Logger logger{"host::window"};

void raise(const std::function<void()>& handler) {
    if (handler)
        handler();
}

} // namespace

base::Result<> Window::open(webview::Environment& environment, const os::WindowOptions& options,
                            std::string_view page) {
    auto key = bridge::new_key();
    native_ = TRY(os::Window::create(options, native_events()));
    view_ =
        TRY(environment.create_view(*native_,
                                    {.address = pages_origin(app_.context()).append(page),
                                     .transparent = options.transparent,
                                     .startup_script = bridge::startup_script(app_, label_, key)},
                                    view_events(key)));
    return {};
}

os::WindowEvents Window::native_events() {
    return {
        .on_close_requested = [this] { close(); },
        .on_resized = [this](os::PhysicalSize) { raise(events.on_resized); },
        .on_sizing =
            [this](os::Edge edge, os::PhysicalRect proposed) {
                return events.on_sizing ? events.on_sizing(edge, proposed) : proposed;
            },
        .on_scale_changed = [this](double) { raise(events.on_appearance_changed); },
        .on_theme_changed = [this] { raise(events.on_appearance_changed); },
    };
}

webview::ViewEvents Window::view_events(const std::string& key) {
    return {
        .on_message =
            [this, key](const std::string& source, const std::string& text) {
                app_.has_working_page_ = true;
                if (auto taken = bridge::receive(app_, *this, key, source, text); !taken)
                    logger.warn("{}: refused a call: {}", label_, taken.error().message);
            },
        .allow_navigation =
            [this](const std::string& address) {
                bool is_ours = belongs_to_origin(address, pages_origin(app_.context()));
                if (!is_ours)
                    logger.warn("{}: refused to navigate to {}", label_, base::quoted(address));
                return is_ours;
            },
        .on_new_window =
            [this](const std::string& address) {
                app_.async_spawn([label = label_, address] {
                    if (auto opened = open_link(address); !opened)
                        logger.warn("{}: {}", label, opened.error().message);
                });
            },
        .on_crash =
            [this](const std::string& reason) {
                logger.error("{}: the page's process ended ({}); loading it again", label_, reason);
                view_->reload();
            },
        .on_failure =
            [this](const base::Error& error) {
                close();
                app_.report_view_failure(error);
            },
    };
}

void Window::bring_forward() {
    native_->unminimize();
    native_->show(os::Focus::Take);
}

void Window::close() {
    os::ui_loop_post([weak = weak_from_this()] {
        if (auto window = weak.lock())
            window->app_.window_destroy(std::move(window));
    });
}

os::PhysicalRect centred(os::LogicalSize size, const os::Monitor& monitor) {
    auto [width, height] = size.to_physical(monitor.scale);
    return {monitor.bounds.x + (monitor.bounds.width - width) / 2,
            monitor.bounds.y + (monitor.bounds.height - height) / 2, width, height};
}

} // namespace host
