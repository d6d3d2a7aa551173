#pragma once

#include "com.h"

#include <os/event_loop.h>
#include <webview/webview.h>

#include <chrono>

namespace webview {

/// The installed WebView2 runtime, and the one environment that all views share.
class Runtime : public std::enable_shared_from_this<Runtime> {
public:
    using Made = base::Result<ComPtr<webview2::Environment>>;
    using Creator = std::function<HRESULT(PCWSTR data_folder, webview2::EnvironmentOptions*,
                                          webview2::EnvironmentCompleted*)>;

    static base::Result<std::shared_ptr<Runtime>> create(EnvironmentOptions options);
    Runtime(Creator creator, EnvironmentOptions options)
        : creator_(std::move(creator)), options_(std::move(options)) {}

    const EnvironmentOptions& options() const { return options_; }

    /// A view's own colour can be set only after it exists; until then it would flash white. The
    /// variable that prevents it is set only while this is held, as programs we start inherit it.
    std::shared_ptr<void> hold_clear_background();

    /// Calls `use`, now or later, with the environment, which is made when there is none.
    void with_environment(std::function<void(Made)> use);
    /// A view runs in the browser with that process id; 0 is an unknown one.
    void started(const webview2::Environment* environment, UINT32 browser);
    /// That browser has ended; the next view gets a new environment.
    void forget(const webview2::Environment* environment, UINT32 browser);

private:
    void create();
    void on_created(HRESULT code, webview2::Environment* environment);
    void on_browser_exited(const webview2::Environment* environment, UINT32 browser);
    void retry_after(std::chrono::milliseconds pause);
    void finish(const Made& made);

    Creator creator_;
    EnvironmentOptions options_;
    ComPtr<webview2::Environment> environment_;
    std::vector<std::function<void(Made)>> waiting_;
    std::weak_ptr<void> clear_background_;

    /// A new environment fails while the last browser still holds the data folder, so this one
    /// waits for the end of the processes of the browser that ended.
    ComPtr<webview2::Environment> ending_;
    UINT32 ending_browser_ = 0;
    /// Whether `environment_` will tell of the end of its browsers, and the browsers that it has
    /// told of. One may have ended normally long ago, while another may end before any view has
    /// said so: only a process id tells them apart.
    bool tells_exit_ = false;
    std::vector<UINT32> exited_browsers_;
    /// Left for making an environment after the end of a browser; the first one is not retried.
    int attempts_left_ = 0;
    std::unique_ptr<os::Timer> pause_;
};

} // namespace webview
