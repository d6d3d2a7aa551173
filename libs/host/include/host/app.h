#pragma once

#include <base/failure.h>
#include <host/context.h>
#include <host/states.h>
#include <host/store.h>
#include <host/window.h>
#include <host/worker_pool.h>
#include <os/event_loop.h>

#include <filesystem>
#include <functional>
#include <map>

namespace host {

struct Blueprint;

struct Folders {
    /// The store files.
    std::filesystem::path app_data;
    /// Logs, the web views' data and the user's own files.
    std::filesystem::path local_data;
    /// Where the program is installed.
    std::filesystem::path resources;
};

/// The running application. It lives until the process ends, so any task may keep a reference to
/// it. Any thread may use what is not marked otherwise.
class App {
public:
    /// Makes the calling thread the UI thread, and runs the application until the process ends.
    [[noreturn]] static void run(Blueprint& blueprint, Context context);

    const Blueprint& blueprint() const { return blueprint_; }
    const Context& context() const { return context_; }
    const Folders& folders() const { return folders_; }

    template <typename State, typename... Arguments>
    State& manage(Arguments&&... arguments) {
        return states_.manage<State>(std::forward<Arguments>(arguments)...);
    }
    template <typename State>
    State* app_state_lookup() const {
        return states_.find<State>();
    }
    /// A state that must be managed by now.
    template <typename State>
    State& state(std::source_location location = std::source_location::current()) const {
        auto* found = app_state_lookup<State>();
        if (!found)
            base::fail("state not managed", location);
        return *found;
    }

    /// Runs `task` on a worker, where it may block.
    void async_spawn(std::function<void()> task) { workers_.spawn(std::move(task)); }
    /// The same, but such tasks run one after another, in the order given.
    void async_spawn_ordered(std::function<void()> task) { ordered_worker_.spawn(std::move(task)); }

    Store& store_open(const std::string& name) { return stores_.open(name); }
    Store& store_open_with_defaults(const std::string& name, Store::Entries defaults) {
        return stores_.open(name, std::move(defaults));
    }

    /// A hidden window that shows `page`, a path of the frontend. Fails when the label is taken.
    /// UI thread.
    base::Result<Window*> window_create(const os::WindowOptions& options, std::string_view page);
    /// UI thread.
    Window* window_find(std::string_view label) const;
    /// UI thread.
    std::vector<Window*> window_list_all() const;

    /// Runs `action` with that window on the UI thread, and waits. False without the window.
    bool with_window(std::string_view label, const std::function<void(Window&)>& action) const;
    bool is_window_visible(std::string_view label) const;

    /// Ends the program from the event loop: windows close, and unsaved stores are written.
    void app_exit(int exit_code) { os::ui_loop_exit(exit_code); }
    /// Ends the program likewise, and starts it again.
    void restart();
    /// For what must be undone on the UI thread before the process ends. UI thread.
    void on_exit(std::function<void()> action) { exit_actions_.push_back(std::move(action)); }

private:
    friend class Window;

    App(Blueprint& blueprint, Context context, Folders folders);

    base::Result<> start();
    void set_up();
    void shut_down();
    void window_destroy(std::shared_ptr<Window> window);
    void report_view_failure(const base::Error& error);

    const Blueprint& blueprint_;
    const Context context_;
    const Folders folders_;
    States& states_;
    Stores stores_;
    WorkerPool workers_{64};
    WorkerPool ordered_worker_{1};
    std::atomic<bool> restart_requested_ = false;

    std::unique_ptr<webview::Environment> environment_;
    std::map<std::string, std::shared_ptr<Window>, std::less<>> windows_;
    std::vector<std::function<void()>> exit_actions_;
    bool has_working_page_ = false;
    bool has_given_up_ = false;
};

} // namespace host
