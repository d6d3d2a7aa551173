#include "session.h"

#include <os/event_loop.h>

#include <shlwapi.h>

#include <utility>

namespace webview {
namespace {

using os::win32::to_wide;
using namespace webview2;

base::Result<> put_response(webview2::Environment& environment,
                            WebResourceRequestedEventArgs& event, const Response& response) {
    auto headers = "Content-Type: " + response.content_type;
    for (const auto& [name, value] : response.headers)
        headers += fmt::format("\r\n{}: {}", name, value);

    ComPtr<IStream> body;
    body.Attach(SHCreateMemStream(reinterpret_cast<const BYTE*>(response.body.data()),
                                  static_cast<UINT>(response.body.size())));
    ComPtr<WebResourceResponse> made;
    TRY(check(environment.CreateWebResourceResponse(
        body.Get(), response.status, response.status == 200 ? L"OK" : L"Error",
        to_wide(headers).c_str(), made.GetAddressOf())));
    return check(event.put_Response(made.Get()));
}

/// COM promises one address for an object's IUnknown, whatever interface it is reached through.
bool is_same_object(IUnknown* one, IUnknown* other) {
    auto identity = [](IUnknown* object) {
        ComPtr<IUnknown> unknown;
        object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(unknown.GetAddressOf()));
        return unknown;
    };
    return identity(one) == identity(other);
}

} // namespace

Session::Session(std::shared_ptr<Runtime> runtime, HWND window, ViewOptions options,
                 ViewEvents events)
    : runtime_(std::move(runtime)),
      window_(window),
      options_(std::move(options)),
      events_(std::move(events)) {}

Session::~Session() {
    close();
}

template <typename... Arguments>
auto Session::bind(base::Result<> (Session::*member)(Arguments...)) {
    return [weak = weak_from_this(), member](Arguments... arguments) {
        auto self = weak.lock();
        if (!self)
            return;
        if (auto done = (*self.*member)(arguments...); !done) {
            base::Error error{"WebView2 failed: " + base::debug_text(done.error())};
            self->report_later([error](const ViewEvents& events) { events.on_failure(error); });
        }
    };
}

template <typename Handler, typename... Arguments>
base::Result<> Session::listen(HRESULT (WebView::*add)(Handler*, EventRegistrationToken*),
                               base::Result<> (Session::*member)(Arguments...)) {
    // An event that cannot be read is lost, but the page goes on.
    auto on_event = [weak = weak_from_this(), member](Arguments... arguments) {
        if (auto self = weak.lock())
            base::must((*self.*member)(arguments...));
    };
    EventRegistrationToken token{}; // Closing the controller removes every handler.
    return check((view_.Get()->*add)(handler<Handler>(on_event).Get(), &token));
}

void Session::report_later(std::function<void(const ViewEvents&)> report) {
    os::ui_loop_post([weak = weak_from_this(), report] {
        // A copy, and no hold on the session: a handler may destroy the view.
        auto self = weak.lock();
        if (!self)
            return;
        auto events = std::exchange(self, nullptr)->events_;
        report(events);
    });
}

void Session::load() {
    // The end of the browser may be reported twice: as that of the page's process, and as its own.
    if (is_awaiting_controller_)
        return;
    has_document_ = false;
    if (view_ && SUCCEEDED(view_->Navigate(to_wide(options_.address).c_str())))
        return;
    close();
    is_awaiting_controller_ = true;
    clear_background_ = runtime_->hold_clear_background();
    runtime_->with_environment(bind(&Session::on_environment));
}

base::Result<> Session::on_environment(Runtime::Made environment) {
    environment_ = TRY(environment);
    auto completed = [weak = weak_from_this(), adopt = bind(&Session::on_controller)](
                         HRESULT code, Controller* controller) {
        if (weak.expired() && controller)
            controller->Close();
        adopt(code, controller);
    };
    return check(environment_->CreateCoreWebView2Controller(
        window_, handler<ControllerCompleted>(completed).Get()));
}

base::Result<> Session::on_controller(HRESULT code, Controller* controller) {
    is_awaiting_controller_ = false;
    TRY(check(SUCCEEDED(code) && !controller ? E_POINTER : code));
    controller_ = controller;
    TRY(check(controller_->get_CoreWebView2(view_.ReleaseAndGetAddressOf())));
    // Read now, while the browser runs; the end of the browser is told by this id.
    if (FAILED(view_->get_BrowserProcessId(&browser_)))
        browser_ = 0;
    runtime_->started(environment_.Get(), browser_);
    TRY(apply_settings());
    clear_background_.reset();

    TRY(listen(&WebView::add_NavigationStarting, &Session::on_navigation));
    // Frames have an event of their own, and may leave the origin no more than the page.
    TRY(listen(&WebView::add_FrameNavigationStarting, &Session::on_navigation));
    TRY(listen(&WebView::add_NavigationCompleted, &Session::on_loaded));
    TRY(listen(&WebView::add_NewWindowRequested, &Session::on_new_window));
    TRY(listen(&WebView::add_WebMessageReceived, &Session::on_message));
    TRY(listen(&WebView::add_WebResourceRequested, &Session::on_request));
    TRY(listen(&WebView::add_ProcessFailed, &Session::on_process_failed));
    for (const auto& site : runtime_->options().sites) {
        auto pattern = to_wide(origin_of(site.name) + "/*");
        TRY(check(view_->AddWebResourceRequestedFilter(pattern.c_str(), WebResourceContext::All)));
    }

    follow_window();
    if (GetFocus() == window_)
        take_focus();
    // The script counts only for navigations that begin after its completion.
    return check(view_->AddScriptToExecuteOnDocumentCreated(
        to_wide(options_.startup_script).c_str(),
        handler<AddScriptCompleted>(bind(&Session::on_script_added)).Get()));
}

base::Result<> Session::apply_settings() {
    ComPtr<Settings> settings;
    TRY(check(view_->get_Settings(settings.GetAddressOf())));
    TRY(check(settings->put_AreDevToolsEnabled(runtime_->options().developer_tools)));
    for (auto put :
         {&Settings::put_IsStatusBarEnabled, &Settings::put_AreDefaultContextMenusEnabled,
          &Settings::put_AreHostObjectsAllowed, &Settings::put_IsZoomControlEnabled,
          &Settings::put_IsBuiltInErrorPageEnabled})
        TRY(check((settings.Get()->*put)(FALSE)));
    if (auto newer = query<Settings3>(settings.Get()))
        TRY(check(newer->put_AreBrowserAcceleratorKeysEnabled(FALSE)));

    if (auto newer = query<Controller2>(controller_.Get())) {
        BYTE alpha = options_.transparent ? 0 : 255;
        TRY(check(newer->put_DefaultBackgroundColor({alpha, 255, 255, 255})));
    }
    return set_zoom(zoom_);
}

base::Result<> Session::on_script_added(HRESULT code, LPCWSTR) {
    TRY(check(code));
    if (!view_)
        return {};
    return check(view_->Navigate(to_wide(options_.address).c_str()));
}

void Session::evaluate(const std::string& script) {
    if (!has_document_)
        return queued_scripts_.push_back(script);
    view_->ExecuteScript(to_wide(script).c_str(),
                         handler<ScriptCompleted>([](HRESULT, LPCWSTR) {}).Get());
}

void Session::run_queued_scripts() {
    has_document_ = static_cast<bool>(view_);
    for (const auto& script : std::exchange(queued_scripts_, {}))
        evaluate(script);
}

base::Result<> Session::set_zoom(double factor) {
    zoom_ = factor;
    return check(controller_ ? controller_->put_ZoomFactor(factor) : S_OK);
}

void Session::follow_window() {
    if (!controller_)
        return;
    // A hidden window's view stays "visible": it keeps painting, so that it has no stale picture
    // when the window is shown. It disappears with its parent all the same.
    bool is_minimized = IsIconic(window_);
    if (RECT bounds{}; !is_minimized && GetClientRect(window_, &bounds))
        controller_->put_Bounds(bounds);
    controller_->put_IsVisible(!is_minimized);
    controller_->NotifyParentWindowPositionChanged();
}

void Session::take_focus() {
    if (controller_)
        controller_->MoveFocus(MoveFocusReason::Programmatic);
}

void Session::close() {
    has_document_ = false;
    view_.Reset();
    if (auto controller = std::exchange(controller_, nullptr))
        controller->Close();
}

base::Result<> Session::on_navigation(WebView*, NavigationStartingEventArgs* event) {
    auto address = text_of(event, &NavigationStartingEventArgs::get_Uri);
    return check(event->put_Cancel(!address || !events_.allow_navigation(*address)));
}

base::Result<> Session::on_loaded(WebView*, IUnknown*) {
    run_queued_scripts();
    return {};
}

base::Result<> Session::on_new_window(WebView*, NewWindowRequestedEventArgs* event) {
    TRY(check(event->put_Handled(TRUE)));
    events_.on_new_window(TRY(text_of(event, &NewWindowRequestedEventArgs::get_Uri)));
    return {};
}

base::Result<> Session::on_message(WebView*, WebMessageReceivedEventArgs* event) {
    run_queued_scripts(); // A page may call, and want its answer, before it has finished loading.
    auto source = TRY(text_of(event, &WebMessageReceivedEventArgs::get_Source));
    options_.address = source; // After a crash the page comes back on the route that it was on.
    if (auto text = text_of(event, &WebMessageReceivedEventArgs::TryGetWebMessageAsString))
        events_.on_message(source, *text);
    return {};
}

base::Result<> Session::on_request(WebView*, WebResourceRequestedEventArgs* event) {
    ComPtr<WebResourceRequest> request;
    TRY(check(event->get_Request(request.GetAddressOf())));
    auto address = TRY(text_of(request.Get(), &WebResourceRequest::get_Uri));
    for (const auto& site : runtime_->options().sites) {
        if (!address.starts_with(origin_of(site.name) + "/"))
            continue;
        ComPtr<Deferral> deferral;
        TRY(check(event->GetDeferral(deferral.GetAddressOf())));
        site.serve(address,
                   [environment = environment_, deferral,
                    held = ComPtr<WebResourceRequestedEventArgs>(event)](Response response) {
                       // It fails only for a view that has closed meanwhile.
                       put_response(*environment.Get(), *held.Get(), response);
                       deferral->Complete();
                   });
    }
    return {};
}

base::Result<> Session::on_process_failed(WebView* sender, ProcessFailedEventArgs* event) {
    // A view that has been replaced may still report the end of the browser that it shared.
    if (!sender || !view_ || !is_same_object(sender, view_.Get()))
        return {};
    ProcessFailedKind kind{};
    TRY(check(event->get_ProcessFailedKind(&kind)));
    bool is_browser = kind == ProcessFailedKind::BrowserProcessExited;
    if (!is_browser && kind != ProcessFailedKind::RenderProcessExited)
        return {}; // The runtime starts its other processes again by itself.

    has_document_ = false;
    if (is_browser) {
        runtime_->forget(environment_.Get(), browser_);
        view_.Reset();
    }
    report_later([is_browser](const ViewEvents& events) {
        events.on_crash(is_browser ? "the browser process exited" : "the render process exited");
    });
    return {};
}

} // namespace webview
