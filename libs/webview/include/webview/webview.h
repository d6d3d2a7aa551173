#pragma once

#include <base/result.h>
#include <base/text.h>
#include <os/window.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// For the UI thread only. The browser's own menus, zoom, shortcut keys and error pages are off;
// sound may play without a gesture; a hidden page keeps running at full speed.
namespace webview {

/// The origin of a site that the program serves itself: "http://<name>.localhost" on Windows,
/// "<name>://localhost" on Linux. Such sites are secure contexts and may fetch from each other.
std::string origin_of(std::string_view site_name);

/// A script expression for the function with which a page sends one text to `on_message`.
std::string_view send_function();

struct Response {
    int status = 200;
    std::string content_type;
    std::vector<std::pair<std::string, std::string>> headers{};
    base::Bytes body;
};

/// Call it once, now or later, on the UI thread. It is safe to call after the view has gone.
using Respond = std::function<void(Response)>;

struct Site {
    std::string name;
    std::function<void(const std::string& address, Respond)> serve;
};

struct ViewOptions {
    std::string address;
    bool transparent = false;
    /// Runs in every new document before its own scripts; possibly in its frames too.
    std::string startup_script;
};

struct ViewEvents {
    /// `source` is the address of the view's top document.
    std::function<void(const std::string& source, const std::string& text)> on_message;
    /// Whether the view or one of its frames may go to `address`.
    std::function<bool(const std::string& address)> allow_navigation;
    /// The page asked for a new window, which it never gets.
    std::function<void(const std::string& address)> on_new_window;
    /// The page's process has died. The view stays empty until `reload`.
    std::function<void(const std::string& reason)> on_crash;
    /// The view could not be made after all, and stays empty.
    std::function<void(const base::Error&)> on_failure;
};

/// Fills its window, and follows that window's size, scale and focus. It may come into being some
/// time after `create_view`; what is asked of it until then is done when it does. Destroy it
/// before its window.
class View {
public:
    virtual ~View() = default;

    /// Runs `script` in the top document without waiting. Scripts run in the order given.
    virtual void evaluate(const std::string& script) = 0;
    virtual base::Result<> set_zoom(double factor) = 0;
    virtual void reload() = 0;
};

struct EnvironmentOptions {
    /// Holds the pages' storage, which all views share and which outlives the program.
    std::filesystem::path data_folder;
    std::vector<Site> sites;
    bool developer_tools = false;
};

class Environment {
public:
    /// Fails, with a message for the user, when the system has no web view runtime.
    static base::Result<std::unique_ptr<Environment>> create(EnvironmentOptions options);
    virtual ~Environment() = default;

    virtual base::Result<std::unique_ptr<View>> create_view(os::Window& window, ViewOptions options,
                                                            ViewEvents events) = 0;
};

} // namespace webview
