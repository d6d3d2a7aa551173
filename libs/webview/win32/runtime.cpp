#include "runtime.h"

#include <os/process.h>

#include <shlwapi.h>

#include <algorithm>
#include <utility>

namespace webview {
namespace {

namespace fs = std::filesystem;

constexpr auto missing_runtime =
    "The Microsoft Edge WebView2 Runtime is needed and was not found. Install it from "
    "https://developer.microsoft.com/microsoft-edge/webview2 and start the program again.";

/// After the end of a browser, a new environment may fail until the old browser has released the
/// data folder. Newer runtimes tell when it has; with older ones there is only trying again.
constexpr int retries_after_browser_end = 5;
constexpr std::chrono::milliseconds retry_pause{500};
constexpr std::chrono::milliseconds longest_wait_for_exit{5000};

constexpr auto runtime_key =
    LR"(Software\Microsoft\EdgeUpdate\ClientState\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5})";

constexpr auto browser_arguments =
    // Sound needs no gesture, and a hidden or covered page keeps its pace.
    L"--autoplay-policy=no-user-gesture-required --disable-background-timer-throttling "
    L"--disable-backgrounding-occluded-windows --disable-renderer-backgrounding "
    // No zoom by two fingers, no menu over selected text, no look-up of our own addresses.
    L"--disable-pinch --disable-features=msWebOOUI,msSmartScreenProtection";

class Options final : public ComObject<webview2::EnvironmentOptions> {
    HRESULT get_AdditionalBrowserArguments(LPWSTR* text) override {
        return SHStrDupW(browser_arguments, text);
    }
    HRESULT get_Language(LPWSTR* text) override {
        *text = nullptr; // The system's.
        return S_OK;
    }
    HRESULT get_TargetCompatibleBrowserVersion(LPWSTR* text) override {
        return SHStrDupW(L"111.0.1661.34", text); // The oldest engine that the pages are built for.
    }
    HRESULT get_AllowSingleSignOnUsingOSPrimaryAccount(BOOL* allow) override {
        *allow = FALSE;
        return S_OK;
    }
    HRESULT put_AdditionalBrowserArguments(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT put_Language(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT put_TargetCompatibleBrowserVersion(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT put_AllowSingleSignOnUsingOSPrimaryAccount(BOOL) override { return E_NOTIMPL; }
};

/// Null when the library or its export is missing. The library stays loaded for the whole run.
template <typename Function>
Function* export_of(const fs::path& library, const char* name) {
    HMODULE module = LoadLibraryExW(library.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    return reinterpret_cast<Function*>(
        reinterpret_cast<void*>(module ? GetProcAddress(module, name) : nullptr));
}

std::optional<fs::path> runtime_folder(HKEY root, REGSAM view) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, runtime_key, 0, KEY_QUERY_VALUE | view, &opened) != ERROR_SUCCESS)
        return std::nullopt;
    os::win32::Unique<HKEY, RegCloseKey> key(opened);
    wchar_t folder[2048];
    DWORD size = sizeof folder;
    if (RegGetValueW(key.get(), nullptr, L"EBWebView", RRF_RT_REG_SZ, nullptr, folder, &size) !=
            ERROR_SUCCESS ||
        !fs::path(folder).is_absolute())
        return std::nullopt;
    return folder;
}

base::Result<Runtime::Creator> find_runtime() {
    using webview2::EnvironmentCompleted;
    using Settings = webview2::EnvironmentOptions;

    auto loader = os::executable_path().replace_filename(L"WebView2Loader.dll");
    if (auto* create = export_of<HRESULT(PCWSTR, PCWSTR, Settings*, EnvironmentCompleted*)>(
            loader, "CreateCoreWebView2EnvironmentWithOptions")) {
        auto* version_of = export_of<HRESULT(PCWSTR, LPWSTR*)>(
            loader, "GetAvailableCoreWebView2BrowserVersionString");
        LPWSTR version = nullptr;
        if (!version_of || FAILED(version_of(nullptr, &version)) || !version)
            return base::error(missing_runtime);
        CoTaskMemFree(version);
        return std::bind_front(create, nullptr);
    }

    // Without the loader, the runtime is reached the way that the loader reaches it.
    for (auto folder : {runtime_folder(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY),
                        runtime_folder(HKEY_CURRENT_USER, 0)}) {
        if (!folder)
            continue;
        constexpr int installed_runtime = 0;
        if (auto* create = export_of<HRESULT(bool, int, PCWSTR, Settings*, EnvironmentCompleted*)>(
                *folder / LR"(EBWebView\x64\EmbeddedBrowserWebView.dll)",
                "CreateWebViewEnvironmentWithOptionsInternal"))
            return std::bind_front(create, true, installed_runtime);
    }
    return base::error(missing_runtime);
}

} // namespace

base::Result<std::shared_ptr<Runtime>> Runtime::create(EnvironmentOptions options) {
    TRY(check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    return std::make_shared<Runtime>(TRY(find_runtime()), std::move(options));
}

std::shared_ptr<void> Runtime::hold_clear_background() {
    struct Variable {
        const wchar_t* name = L"WEBVIEW2_DEFAULT_BACKGROUND_COLOR";
        Variable() { SetEnvironmentVariableW(name, L"00FFFFFF"); }
        ~Variable() { SetEnvironmentVariableW(name, nullptr); }
    };
    auto held = clear_background_.lock();
    if (!held)
        clear_background_ = held = std::make_shared<Variable>();
    return held;
}

void Runtime::with_environment(std::function<void(Made)> use) {
    if (environment_)
        return use(environment_);
    waiting_.push_back(std::move(use));
    if (waiting_.size() > 1 || pause_)
        return;
    if (ending_) // The end of its browser may never be told after all.
        return retry_after(longest_wait_for_exit);
    create();
}

void Runtime::create() {
    pause_.reset();
    ending_.Reset();
    auto completed = handler<webview2::EnvironmentCompleted>(
        [weak = weak_from_this()](HRESULT code, webview2::Environment* environment) {
            if (auto self = weak.lock())
                self->on_created(code, environment);
        });
    ComPtr<webview2::EnvironmentOptions> settings(
        static_cast<webview2::EnvironmentOptions*>(new Options));
    if (HRESULT code = creator_(options_.data_folder.c_str(), settings.Get(), completed.Get());
        FAILED(code))
        on_created(code, nullptr);
}

void Runtime::on_created(HRESULT code, webview2::Environment* environment) {
    if (SUCCEEDED(code) && environment) {
        exited_browsers_.clear();
        tells_exit_ = false;
        attempts_left_ = 0;
        if (auto newer = query<webview2::Environment5>(environment)) {
            auto on_exit = [weak = weak_from_this(), environment](
                               webview2::Environment*,
                               webview2::BrowserProcessExitedEventArgs* event) {
                UINT32 browser = 0;
                if (!event || FAILED(event->get_BrowserProcessId(&browser)))
                    browser = 0;
                if (auto self = weak.lock())
                    self->on_browser_exited(environment, browser);
            };
            EventRegistrationToken token{};
            tells_exit_ = SUCCEEDED(newer->add_BrowserProcessExited(
                handler<webview2::BrowserProcessExited>(on_exit).Get(), &token));
        }
        return finish(ComPtr<webview2::Environment>(environment));
    }
    if (attempts_left_ > 0) {
        --attempts_left_;
        return retry_after(retry_pause);
    }
    finish(os::win32::error_of(FAILED(code) ? code : E_POINTER));
}

void Runtime::on_browser_exited(const webview2::Environment* environment, UINT32 browser) {
    if (environment_.Get() == environment) {
        if (browser != 0)
            exited_browsers_.push_back(browser);
        return;
    }
    // That of an older browser may come late. An unknown one is taken for the one awaited.
    if (ending_.Get() != environment ||
        (browser != 0 && ending_browser_ != 0 && browser != ending_browser_))
        return;
    // This runs inside the environment's own event, which must not end its life: it is released,
    // and the next one made, once the event has returned.
    os::ui_loop_post([ended = std::exchange(ending_, nullptr)] {});
    if (!waiting_.empty())
        retry_after(std::chrono::milliseconds{0});
}

void Runtime::retry_after(std::chrono::milliseconds pause) {
    pause_ = os::Timer::create(pause, [this] { create(); });
}

void Runtime::finish(const Made& made) {
    if (made)
        environment_ = *made;
    for (const auto& use : std::exchange(waiting_, {}))
        use(made);
}

void Runtime::started(const webview2::Environment* environment, UINT32 browser) {
    // Process ids are used again: an exit told of this one was of another process.
    if (environment_.Get() == environment)
        std::erase(exited_browsers_, browser);
}

void Runtime::forget(const webview2::Environment* environment, UINT32 browser) {
    if (environment_.Get() != environment)
        return;
    auto ended = std::exchange(environment_, nullptr);
    bool has_exited = browser != 0 && std::ranges::count(exited_browsers_, browser) > 0;
    exited_browsers_.clear();
    if (tells_exit_ && !has_exited) {
        ending_ = ended;
        ending_browser_ = browser;
    }
    attempts_left_ = retries_after_browser_end;
}

} // namespace webview
