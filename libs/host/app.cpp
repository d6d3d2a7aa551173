#include <host/app.h>

#include "facilities/event.h"

#include <base/log.h>
#include <host/facility.h>
#include <os/dialog.h>
#include <os/files.h>

#include <cstdio>

namespace host {
namespace {

constexpr base::Logger logger{"host"};
constexpr int failure_exit_code = 1;

void report_fatal(const std::string& message, const base::Logger& to = logger) {
    to.error("{}", message);
    std::fprintf(stderr, "%s\n", message.c_str());
}

template <typename T>
T or_end_process(base::Result<T> result) {
    if (!result) {
        report_fatal("error while running the application: " + result.error().message);
        os::end_process(failure_exit_code);
    }
    return base::unwrap(std::move(result));
}

Folders folders_of(const Context& context) {
    auto user = or_end_process(os::user_base_dirs());
    return {user.settings / context.identifier, user.local_data / context.identifier,
            os::executable_path().parent_path()};
}

/// Decompressing and reading are done on a worker, so that a large file stalls no window.
webview::Site site(App& app, std::string_view name,
                   std::function<webview::Response(const std::string& address)> serve) {
    auto serve_on_worker = [&app, serve](const std::string& address, webview::Respond respond) {
        app.async_spawn([serve, address, respond = std::move(respond)]() mutable {
            webview::Response response{500, "text/plain", {}, "internal error"};
            base::guarded([&] { response = serve(address); });
            os::ui_loop_post(
                [respond = std::move(respond), response = std::move(response)]() mutable {
                    respond(std::move(response));
                });
        });
    };
    return {std::string(name), serve_on_worker};
}

std::vector<webview::Site> sites_of(App& app) {
    auto pages = webview::origin_of(pages_site);
    auto files = webview::origin_of(files_site);
    return {
        site(app, pages_site,
             [&context = app.context(), pages](const std::string& address) {
                 return serve_asset(context.assets, context.policy, address, pages);
             }),
        site(app, files_site,
             [files, readers = pages_origin(app.context())](const std::string& address) {
                 return serve_local_file(address, files, readers);
             }),
    };
}

} // namespace

App::App(Blueprint& blueprint, Context context, Folders folders)
    : blueprint_(blueprint),
      context_(std::move(context)),
      folders_(std::move(folders)),
      states_(blueprint.states),
      stores_(folders_.app_data,
              [this](const std::string& name, const std::string& key, const Json& value) {
                  emit(*this, "store://change", {{"path", name}, {"key", key}, {"value", value}});
              }) {}

base::Result<Window*> App::window_create(const os::WindowOptions& options, std::string_view page) {
    if (window_find(options.label))
        return base::error("a window with the label `{}` already exists", options.label);
    auto window = std::make_shared<Window>(*this, options.label);
    TRY(window->open(*environment_, options, page));
    windows_.emplace(options.label, window);
    return window.get();
}

Window* App::window_find(std::string_view label) const {
    auto found = windows_.find(label);
    return found == windows_.end() ? nullptr : found->second.get();
}

std::vector<Window*> App::window_list_all() const {
    std::vector<Window*> all;
    for (const auto& [label, window] : windows_)
        all.push_back(window.get());
    return all;
}

bool App::with_window(std::string_view label, const std::function<void(Window&)>& action) const {
    return os::ui_dispatch([&] {
        auto* window = window_find(label);
        if (window)
            action(*window);
        return window != nullptr;
    });
}

bool App::is_window_visible(std::string_view label) const {
    bool visible = false;
    with_window(label, [&](Window& window) { visible = window.native().is_visible(); });
    return visible;
}

void App::window_destroy(std::shared_ptr<Window> window) {
    auto events = std::exchange(window->events, {});
    if (events.on_close_requested)
        base::guarded(events.on_close_requested);
    windows_.erase(window->label());
    window.reset();
    if (events.on_destroyed)
        base::guarded(events.on_destroyed);
}

void App::report_view_failure(const base::Error& error) {
    logger.error("cannot show a page: {}", error.message);
    // One view that fails later costs its window, not what the user has in the others.
    if (has_working_page_ || std::exchange(has_given_up_, true))
        return;
    os::dialog_message(
        {.title = context_.product_name, .message = error.message, .kind = os::MessageKind::Error});
    app_exit(failure_exit_code);
}

void App::restart() {
    restart_requested_ = true;
    app_exit(0);
}

base::Result<> App::start() {
    for (const auto& facility : blueprint_.facilities) {
        if (facility.may_start && !TRY(facility.may_start(*this)))
            os::end_process(0);
    }
    for (const auto& facility : blueprint_.facilities) {
        if (facility.start)
            TRY(facility.start(*this));
    }
    os::set_default_window_icon(context_.default_window_icon);
    if (!os::is_compositing())
        logger.warn(
            "no compositor is running: see-through windows (the pointer skin, the toolbar, "
            "the drawing canvas, the spotlight) will have a black background");
    return {};
}

void App::set_up() {
    auto environment = webview::Environment::create({.data_folder = folders_.local_data,
                                                     .sites = sites_of(*this),
                                                     .developer_tools = context_.developer_tools});
    if (!environment)
        return report_view_failure(environment.error());
    environment_ = std::move(*environment);

    base::Result<> result;
    if (auto finished = base::guarded([&] { result = blueprint_.setup(*this); }); !finished)
        result = finished;
    if (!result) {
        report_fatal("Failed to setup app: " + result.error().message, blueprint_.setup_logger);
        app_exit(failure_exit_code);
    }
}

void App::shut_down() {
    while (!windows_.empty())
        window_destroy(windows_.begin()->second);
    for (const auto& action : std::exchange(exit_actions_, {}))
        base::guarded(action);
    stores_.save_changes();
}

void App::run(Blueprint& blueprint, Context context) {
    or_end_process(os::ui_loop_create());
    auto folders = folders_of(context);
    App app(blueprint, std::move(context), std::move(folders));
    or_end_process(app.start());

    os::ui_loop_post([&app] { app.set_up(); });
    int exit_code = os::ui_loop_run([&app] {
        app.shut_down();
        app.app_exit(0);
    });

    app.shut_down();
    if (app.restart_requested_)
        or_end_process(os::relaunch());
    base::log_stop();
    os::end_process(exit_code);
}

} // namespace host
