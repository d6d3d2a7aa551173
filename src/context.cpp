#include "context.h"

#include <base/text.h>

// Both are defined in sources that the asset build writes.
extern const host::AssetTable embedded_assets;
os::Image embedded_icon();

namespace {

constexpr std::string_view windows =
    "canvas countdown cursor hotkey_conflict magnifier screenshot settings spotlight toolbar "
    "toolbar_expand update whiteboard";

/// Each facility with the operations that the windows above may call.
constexpr std::pair<std::string_view, std::string_view> granted_operations[] = {
    {"app", "version name identifier platform_version"},
    {"event", "listen unlisten"},
    {"path", "resolve_directory resolve normalize join dirname extname basename is_absolute"},
    {"webview", "get_all_webviews webview_position webview_size internal_toggle_devtools"},
    {"window",
     "get_all_windows scale_factor inner_position outer_position inner_size outer_size "
     "is_fullscreen is_minimized is_maximized is_focused is_decorated is_resizable is_maximizable "
     "is_minimizable is_closable is_visible is_enabled title current_monitor primary_monitor "
     "monitor_from_point available_monitors cursor_position theme is_always_on_top "
     "internal_toggle_maximize close maximize minimize toggle_maximize set_always_on_top set_focus "
     "set_fullscreen set_resizable start_dragging start_resize_dragging"},
    {"autostart", "enable disable is_enabled"},
    {"dialog", "ask confirm message open save"},
    {"fs",
     "copy_file exists mkdir open read read_dir read_file read_text_file read_text_file_lines "
     "read_text_file_lines_next remove write write_file write_text_file"},
    {"notification",
     "is_permission_granted request_permission notify register_action_types register_listener "
     "cancel get_pending remove_active get_active check_permissions show batch list_channels "
     "delete_channel create_channel permission_state"},
    {"process", "exit restart"},
    {"shell", "open"},
    {"store",
     "load get_store set get has delete clear reset keys values entries length reload save"},
    {"updater", "check download install download_and_install"},
};

host::Permissions permissions() {
    host::Permissions permissions;
    for (auto label : base::split(windows, ' '))
        permissions.windows.emplace(label);
    for (auto [facility, operations] : granted_operations) {
        for (auto operation : base::split(operations, ' '))
            permissions.operations.insert(host::operation_name(facility, operation));
    }
    return permissions;
}

host::Policy policy(const BuildSettings& settings) {
    auto files = webview::origin_of(host::files_site);
    host::Policy policy{
        {"connect-src", {"'self'", "ipc:", webview::origin_of("ipc"), files}},
        {"img-src", {"'self'", "blob:", "data:", "asset:", files}},
        {"default-src", {"'self'", "'unsafe-inline'", "asset:"}},
        {"script-src", {"'self'"}},
    };
    auto allow = [&policy](const char* directive, std::string_view hosts) {
        for (auto name : base::split(hosts, ' ')) {
            if (!name.empty())
                policy[directive].push_back(fmt::format("https://{}", name));
        }
    };
    allow("connect-src", settings.static_host);
    allow("img-src", settings.analytics_host);
    allow("img-src", settings.image_hosts);
    allow("script-src", settings.analytics_host);
    return policy;
}

host::UpdaterSettings updater(const BuildSettings& settings) {
    constexpr auto passive_mode = "/P";
    constexpr auto restart_afterwards = "/R";
    return {
        .endpoint = settings.static_host.empty()
                        ? ""
                        : fmt::format("https://{}/releases/latest.json", settings.static_host),
        .pubkey = std::string(settings.updater_pubkey),
        .installer_arguments = {passive_mode, restart_afterwards},
    };
}

} // namespace

host::Context build_context(const BuildSettings& settings) {
    return {
        .product_name = "glintpoint",
        .version = std::string(settings.version),
        .identifier = "com.glintpoint.desktop",
        .policy = policy(settings),
        .permissions = permissions(),
        .assets = embedded_assets,
        .default_window_icon = embedded_icon(),
        .updater = updater(settings),
        .page_settings = {{"staticHost", std::string(settings.static_host)},
                          {"supportAddress", std::string(settings.support_address)}},
        .developer_tools = settings.developer_tools,
        .development_server = std::string(settings.development_server),
    };
}
