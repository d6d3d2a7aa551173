#pragma once

#include "runtime.h"

namespace webview {

/// One WebView2 controller in one window, from its asynchronous creation to its closing. The
/// runtime's callbacks hold it weakly, so it may be dropped at any stage.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(std::shared_ptr<Runtime> runtime, HWND window, ViewOptions options, ViewEvents events);
    ~Session();

    /// Loads the page, after making the controller if there is none.
    void load();
    void evaluate(const std::string& script);
    base::Result<> set_zoom(double factor);

    void follow_window();
    void take_focus();

private:
    /// Wraps a member as a callback. An error that it returns is the view's failure.
    template <typename... Arguments>
    auto bind(base::Result<> (Session::*member)(Arguments...));
    template <typename Handler, typename... Arguments>
    base::Result<> listen(HRESULT (webview2::WebView::*add)(Handler*, EventRegistrationToken*),
                          base::Result<> (Session::*member)(Arguments...));
    /// WebView2 allows no dialog and no closing inside its events, so these wait for the loop.
    void report_later(std::function<void(const ViewEvents&)> report);

    base::Result<> on_environment(Runtime::Made environment);
    base::Result<> on_controller(HRESULT code, webview2::Controller* controller);
    base::Result<> apply_settings();
    base::Result<> on_script_added(HRESULT code, LPCWSTR id);
    void run_queued_scripts();
    void close();

    base::Result<> on_navigation(webview2::WebView*, webview2::NavigationStartingEventArgs* event);
    base::Result<> on_loaded(webview2::WebView*, IUnknown*);
    base::Result<> on_new_window(webview2::WebView*, webview2::NewWindowRequestedEventArgs* event);
    base::Result<> on_message(webview2::WebView*, webview2::WebMessageReceivedEventArgs* event);
    base::Result<> on_request(webview2::WebView*, webview2::WebResourceRequestedEventArgs* event);
    base::Result<> on_process_failed(webview2::WebView*, webview2::ProcessFailedEventArgs* event);

    std::shared_ptr<Runtime> runtime_;
    HWND window_;
    ViewOptions options_;
    ViewEvents events_;

    ComPtr<webview2::Environment> environment_;
    ComPtr<webview2::Controller> controller_;
    ComPtr<webview2::WebView> view_;
    /// The process id of the view's browser, or 0.
    UINT32 browser_ = 0;
    double zoom_ = 1;
    bool is_awaiting_controller_ = false;
    std::shared_ptr<void> clear_background_;
    bool has_document_ = false;
    std::vector<std::string> queued_scripts_;
};

} // namespace webview
