#pragma once

#include <string_view>

/// What cmake/settings.cmake describes. An unset value is the empty text.
struct BuildSettings {
    std::string_view version;
    std::string_view static_host;
    std::string_view analytics_host;
    /// Separated by blanks.
    std::string_view image_hosts;
    std::string_view support_address;
    std::string_view updater_pubkey;
    bool developer_tools = false;
    /// The origin of the pages in a build made for the development server.
    std::string_view development_server;
};

/// Defined in a source that the build writes for each program.
extern const BuildSettings build_settings;
