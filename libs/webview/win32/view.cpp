/*
 * Joins the public View and Environment interfaces to Session and Runtime. Each view made by
 * create_view gets its own Session on the one shared Runtime. The WindowView around it starts the
 * loading and subclasses the window, so that position and focus messages reach the session.
 */
#include <webview/webview.h>

#include "session.h"

#include <os/win32/native_window.h>

#include <commctrl.h>

namespace webview {
namespace {

class WindowView final : public View {
public:
    WindowView(HWND window, std::shared_ptr<Session> session)
        : window_(window), session_(std::move(session)) {
        // The callback and id 0 together identify the subclass, so the removal must name the same
        // pair.
        SetWindowSubclass(window_, on_window_message, 0, reinterpret_cast<DWORD_PTR>(this));
        // Loading takes weak_from_this(), so a shared_ptr must already own the session here.
        session_->load();
    }

    // Runs before session_ is released, so no later message reaches a destroyed view.
    ~WindowView() override { RemoveWindowSubclass(window_, on_window_message, 0); }

    void evaluate(const std::string& script) override { session_->evaluate(script); }
    base::Result<> set_zoom(double factor) override { return session_->set_zoom(factor); }
    void reload() override { session_->load(); }

private:
    static LRESULT CALLBACK on_window_message(HWND window, UINT message, WPARAM wparam,
                                              LPARAM lparam, UINT_PTR, DWORD_PTR view) {
        auto& session = *reinterpret_cast<WindowView*>(view)->session_;
        if (message == WM_WINDOWPOSCHANGED)
            session.follow_window();
        else if (message == WM_SETFOCUS)
            session.take_focus();
        // Both messages still go on to the window's own procedure.
        return DefSubclassProc(window, message, wparam, lparam);
    }

    HWND window_;
    std::shared_ptr<Session> session_;
};

class SharedEnvironment final : public Environment {
public:
    explicit SharedEnvironment(std::shared_ptr<Runtime> runtime) : runtime_(std::move(runtime)) {}

    base::Result<std::unique_ptr<View>> create_view(os::Window& window, ViewOptions options,
                                                    ViewEvents events) override {
        HWND handle = os::win32::native_window(window);
        return std::make_unique<WindowView>(
            handle,
            std::make_shared<Session>(runtime_, handle, std::move(options), std::move(events)));
    }

private:
    std::shared_ptr<Runtime> runtime_;
};

} // namespace

std::string origin_of(std::string_view site_name) {
    return fmt::format("http://{}.localhost", site_name);
}

// A JavaScript function expression; the text it posts arrives in Session::on_message.
std::string_view send_function() {
    return "(text) => window.chrome.webview.postMessage(text)";
}

base::Result<std::unique_ptr<Environment>> Environment::create(EnvironmentOptions options) {
    return std::make_unique<SharedEnvironment>(TRY(Runtime::create(std::move(options))));
}

} // namespace webview
