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
};

/// The sites under which the pages, and local files for the pages, are served.
constexpr std::string_view pages_site = "glintpoint";
constexpr std::string_view files_site = "asset";

} // namespace host
