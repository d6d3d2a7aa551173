#include "view.h"

namespace webview {
namespace {

namespace gtk = os::gtk;

void finish(WebKitURISchemeRequest* request, Response response) {
    auto* body = new base::Bytes(std::move(response.body));
    gtk::Owned<GBytes, g_bytes_unref> bytes(g_bytes_new_with_free_func(
        body->data(), body->size(), [](void* held) { delete static_cast<base::Bytes*>(held); },
        body));
    gtk::Reference<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));

    auto* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    if (!response.content_type.empty())
        soup_message_headers_append(headers, "Content-Type", response.content_type.c_str());
    for (const auto& [name, value] : response.headers)
        soup_message_headers_append(headers, name.c_str(), value.c_str());

    gtk::Reference<WebKitURISchemeResponse> answer(
        webkit_uri_scheme_response_new(stream.get(), std::ssize(*body)));
    webkit_uri_scheme_response_set_status(answer.get(), response.status, nullptr);
    webkit_uri_scheme_response_set_content_type(answer.get(), response.content_type.c_str());
    webkit_uri_scheme_response_set_http_headers(answer.get(), headers);
    webkit_uri_scheme_request_finish_with_response(request, answer.get());
}

void on_request(WebKitURISchemeRequest* request, void* site) {
    std::shared_ptr<WebKitURISchemeRequest> held = gtk::retain(request);
    gtk::raise(static_cast<Site*>(site)->serve, webkit_uri_scheme_request_get_uri(request),
               [held](Response response) { finish(held.get(), std::move(response)); });
}

gtk::Reference<WebKitWebContext> new_context(const EnvironmentOptions& options) {
    gtk::Reference<WebKitWebsiteDataManager> data(webkit_website_data_manager_new(
        "base-data-directory", options.data_folder.c_str(), "base-cache-directory",
        (options.data_folder / "cache").c_str(), nullptr));
    gtk::Reference<WebKitWebContext> context(
        webkit_web_context_new_with_website_data_manager(data.get()));
    webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);

    auto* security = webkit_web_context_get_security_manager(context.get());
    for (const auto& site : options.sites) {
        const char* scheme = site.name.c_str();
        webkit_web_context_register_uri_scheme(context.get(), scheme, on_request, new Site(site),
                                               [](void* held) { delete static_cast<Site*>(held); });
        webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
        webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
    }
    return context;
}

gtk::Reference<WebKitSettings> new_settings(const EnvironmentOptions& options) {
    gtk::Reference<WebKitSettings> owned(webkit_settings_new());
    auto* settings = owned.get();
    webkit_settings_set_enable_developer_extras(
        settings, options.developer_tools || g_getenv("WEBKIT_INSPECTOR_HTTP_SERVER"));
    webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
    // So that every `window.open` is reported; none of them gets a window.
    webkit_settings_set_javascript_can_open_windows_automatically(settings, TRUE);
    webkit_settings_set_media_playback_requires_user_gesture(settings, FALSE);
    webkit_settings_set_enable_page_cache(settings, FALSE);

    // These slow the timers of a hidden page down.
    gtk::Owned<WebKitFeatureList, webkit_feature_list_unref> features(
        webkit_settings_get_all_features());
    for (gsize index = 0; index < webkit_feature_list_get_length(features.get()); ++index) {
        auto* feature = webkit_feature_list_get(features.get(), index);
        if (g_str_has_prefix(webkit_feature_get_identifier(feature), "HiddenPage"))
            webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
    return owned;
}

class WebKitEnvironment final : public Environment {
public:
    explicit WebKitEnvironment(const EnvironmentOptions& options)
        : browser_(new Browser{new_context(options), new_settings(options), {}}) {}

    base::Result<std::unique_ptr<View>> create_view(os::Window& window, ViewOptions options,
                                                    ViewEvents events) override {
        return create_webkit_view(browser_, window, std::move(options), std::move(events));
    }

private:
    std::shared_ptr<Browser> browser_;
};

} // namespace

std::string origin_of(std::string_view site_name) {
    return fmt::format("{}://localhost", site_name);
}

base::Result<std::unique_ptr<Environment>> Environment::create(EnvironmentOptions options) {
    // Without a graphics card, painting through an emulated one only costs time and memory.
    if (!g_file_test("/dev/dri", G_FILE_TEST_IS_DIR))
        g_setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", FALSE);
    return std::make_unique<WebKitEnvironment>(options);
}

} // namespace webview
