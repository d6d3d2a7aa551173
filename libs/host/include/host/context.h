#pragma once

#include <host/assets.h>
#include <host/permissions.h>
#include <os/image.h>

#include <map>
#include <string>
#include <vector>

namespace host {

struct UpdaterSettings {
    /// The address of the release manifest.
    std::string endpoint;
    /// The Base64 text of a minisign public key file.
    std::string pubkey;
    std::vector<std::string> installer_arguments;
};

/// Everything about a program that is fixed when it is built.
struct Context {
    std::string product_name;
    std::string version;
    /// Names the program's folders and its single instance.
    std::string identifier;
    Policy policy;
    Permissions permissions;
    AssetTable assets;
    os::Image default_window_icon;
    UpdaterSettings updater;
    /// Texts that every page finds under `settings` of the global page object.
    std::map<std::string, std::string> page_settings;
    bool developer_tools = false;
    /// Set only in a build for working on the pages: the origin of the server that they then come
    /// from, and the only one that the windows may navigate to and take calls from.
    std::string development_server;
};

/// The sites under which the pages, and local files for the pages, are served.
constexpr std::string_view pages_site = "glintpoint";
constexpr std::string_view files_site = "asset";

/// The origin of the program's own pages.
inline std::string pages_origin(const Context& context) {
    return context.development_server.empty() ? webview::origin_of(pages_site)
                                              : context.development_server;
}

} // namespace host
