#pragma once

#include <base/text.h>
#include <webview/webview.h>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

struct Asset {
    std::string_view key;
    /// One Brotli stream.
    base::BytesView compressed;
};

struct PageScriptHash {
    std::string_view page;
    std::string_view hash;
};

/// The frontend's files as the build packed them.
struct AssetTable {
    /// Sorted by key.
    std::span<const Asset> asset_map;
    std::span<const std::string_view> global_script_hashes;
    std::span<const PageScriptHash> page_script_hashes;

    /// The file's bytes; nothing for an unknown key or a stream that does not decode.
    std::optional<base::Bytes> find(std::string_view key) const;
};

/// A content security policy: each directive with its sources.
using Policy = std::map<std::string, std::vector<std::string>>;

/// Answers a request to `origin`, where the pages live. A path that names no file gets the entry
/// page, whose router knows what to show.
webview::Response serve_asset(const AssetTable& table, const Policy& policy,
                              std::string_view address, const std::string& origin);

/// Answers a request to `files_origin`, whose path is the percent-encoded absolute path of a file.
webview::Response serve_local_file(std::string_view address, std::string_view files_origin,
                                   const std::string& pages_origin);

bool belongs_to_origin(std::string_view address, std::string_view origin);

} // namespace host
