#include "view.h"

#include <os/linux/native_window.h>

namespace webview {
namespace {

namespace gtk = os::gtk;

gtk::Reference<WebKitWebView> new_view(const Browser& browser, const std::string& startup_script) {
    gtk::Reference<WebKitUserContentManager> content(webkit_user_content_manager_new());
    gtk::Owned<WebKitUserScript, webkit_user_script_unref> script(
        webkit_user_script_new(startup_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
    webkit_user_content_manager_add_script(content.get(), script.get());
    webkit_user_content_manager_register_script_message_handler(content.get(), "host");

    gtk::Reference<WebKitWebsitePolicies> policies(
        webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr));
    // Related views share one web process.
    bool is_first = browser.views.empty();
    void* origin = is_first ? static_cast<void*>(browser.context.get()) : browser.views.front();
    return gtk::retain(WEBKIT_WEB_VIEW(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, is_first ? "web-context" : "related-view", origin,
                     "settings", browser.settings.get(), "user-content-manager", content.get(),
                     "website-policies", policies.get(), nullptr)));
}

std::string address_of(WebKitPolicyDecision* decision) {
    auto* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

std::string text_of(WebKitWebProcessTerminationReason reason) {
    return reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "the web process ran out of memory"
                                                              : "the web process crashed";
}

class WebKitView final : public View {
public:
    WebKitView(std::shared_ptr<Browser> browser, os::Window& window, ViewOptions options,
               ViewEvents events)
        : browser_(std::move(browser)),
          address_(std::move(options.address)),
          events_(std::move(events)),
          view_(new_view(*browser_, options.startup_script)) {
        browser_->views.push_back(view());
        if (options.transparent) {
            GdkRGBA clear{};
            webkit_web_view_set_background_color(view(), &clear);
        }
        report_events();
        switch_off_browser_behaviour();

        gtk_container_add(GTK_CONTAINER(gtk::native_window(window)), widget());
        gtk_widget_show(widget());
        gtk_widget_grab_focus(widget());
        webkit_web_view_load_uri(view(), address_.c_str());
    }

    ~WebKitView() override {
        std::erase(browser_->views, view());
        gtk_widget_destroy(widget());
    }

    void evaluate(const std::string& script) override {
        if (waiting_scripts_)
            waiting_scripts_->push_back(script);
        else
            webkit_web_view_evaluate_javascript(view(), script.data(), std::ssize(script), nullptr,
                                                nullptr, nullptr, nullptr, nullptr);
    }

    base::Result<> set_zoom(double factor) override {
        webkit_web_view_set_zoom_level(view(), factor);
        return {};
    }

    void reload() override {
        waiting_scripts_.emplace();
        webkit_web_view_load_uri(view(), current_address().c_str());
    }

private:
    WebKitWebView* view() const { return view_.get(); }
    GtkWidget* widget() const { return GTK_WIDGET(view()); }

    std::string current_address() const {
        const char* address = webkit_web_view_get_uri(view());
        return address && *address ? address : address_;
    }

    void report_events() {
        signals_.connect(webkit_web_view_get_user_content_manager(view()),
                         "script-message-received::host",
                         [this](WebKitJavascriptResult* message) { on_message(message); });
        signals_.connect(view(), "load-changed", [this](WebKitLoadEvent event) {
            if (event == WEBKIT_LOAD_FINISHED)
                run_waiting_scripts();
        });
        signals_.connect(view(), "decide-policy",
                         [this](WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
                             return decide(decision, type);
                         });
        signals_.connect(view(), "create", [this](WebKitNavigationAction* action) -> GtkWidget* {
            gtk::raise(events_.on_new_window,
                       webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
            return nullptr;
        });
        signals_.connect(view(), "web-process-terminated",
                         [this](WebKitWebProcessTerminationReason reason) {
                             gtk::raise(events_.on_crash, text_of(reason));
                         });
    }

    void switch_off_browser_behaviour() {
        signals_.connect(view(), "context-menu",
                         [](WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*) { return true; });
        signals_.connect(view(), "load-failed",
                         [](WebKitLoadEvent, char*, GError*) { return true; });
        signals_.connect(view(), "permission-request", [](WebKitPermissionRequest* request) {
            if (WEBKIT_IS_CLIPBOARD_PERMISSION_REQUEST(request))
                webkit_permission_request_allow(request);
            else
                webkit_permission_request_deny(request);
            return true;
        });
    }

    void on_message(WebKitJavascriptResult* message) {
        auto* value = webkit_javascript_result_get_js_value(message);
        if (!jsc_value_is_string(value))
            return;
        run_waiting_scripts();
        gtk::OwnedText text(jsc_value_to_string(value));
        gtk::raise(events_.on_message, current_address(), text.get());
    }

    bool decide(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
            return false;
        auto address = address_of(decision);
        bool is_allowed = false;
        if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
            gtk::raise(events_.on_new_window, address);
        else
            base::guarded([&, allow = events_.allow_navigation] { is_allowed = allow(address); });

        if (is_allowed)
            webkit_policy_decision_use(decision);
        else
            webkit_policy_decision_ignore(decision);
        return true;
    }

    void run_waiting_scripts() {
        if (auto scripts = std::exchange(waiting_scripts_, std::nullopt)) {
            for (const auto& script : *scripts)
                evaluate(script);
        }
    }

    std::shared_ptr<Browser> browser_;
    std::string address_;
    ViewEvents events_;
    /// Set until there is a document to run them in.
    std::optional<std::vector<std::string>> waiting_scripts_{std::in_place};
    gtk::Reference<WebKitWebView> view_;
    gtk::Signals signals_;
};

} // namespace

std::string_view send_function() {
    return "(text => window.webkit.messageHandlers.host.postMessage(text))";
}

std::unique_ptr<View> create_webkit_view(std::shared_ptr<Browser> browser, os::Window& window,
                                         ViewOptions options, ViewEvents events) {
    return std::make_unique<WebKitView>(std::move(browser), window, std::move(options),
                                        std::move(events));
}

} // namespace webview
