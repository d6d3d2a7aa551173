#include <host/assets.h>

#include "content_type.h"

#include <base/file.h>

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

namespace host {
namespace {

constexpr auto allow_origin = "Access-Control-Allow-Origin";

std::optional<base::Bytes> decompress(base::BytesView stream) {
    std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
    auto input = reinterpret_cast<const std::uint8_t*>(stream.data());
    std::size_t input_left = stream.size();

    base::Bytes bytes;
    auto state = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    while (decoder && state == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        std::size_t size = 0; // With no room given, the decoder keeps its output for us to take.
        state = BrotliDecoderDecompressStream(decoder.get(), &input_left, &input, &size, nullptr,
                                              nullptr);
        if (auto output = BrotliDecoderTakeOutput(decoder.get(), &size))
            bytes.append(reinterpret_cast<const char*>(output), size);
    }
    if (state != BROTLI_DECODER_RESULT_SUCCESS)
        return std::nullopt;
    return bytes;
}

/// The decoded path of `address`, without its leading slash.
std::string request_path(std::string_view address, std::string_view origin) {
    if (!belongs_to_origin(address, origin))
        return {};
    address.remove_prefix(origin.size());
    address = address.substr(0, address.find_first_of("?#"));
    if (address.ends_with('/'))
        address.remove_suffix(1);
    auto path = base::lossy_utf8(base::percent_decoded(address));
    return path.starts_with('/') ? path.substr(1) : path;
}

std::string asset_key(std::string_view path) {
    auto with_slashes = base::replace_all(path, "\\", "/");
    auto parts = base::split(with_slashes, '/');
    std::erase_if(parts, [](std::string_view part) { return part.empty() || part == "."; });
    return fmt::format("/{}", fmt::join(parts, "/"));
}

std::string policy_text(const AssetTable& table, Policy policy, std::string_view page) {
    std::vector<std::string> hashes(table.global_script_hashes.begin(),
                                    table.global_script_hashes.end());
    for (const auto& entry : table.page_script_hashes) {
        if (entry.page == page)
            hashes.emplace_back(entry.hash);
    }
    if (!hashes.empty()) {
        auto& sources = policy["script-src"];
        if (std::ranges::find(sources, "'self'") == sources.end())
            sources.emplace_back("'self'");
        sources.insert(sources.end(), hashes.begin(), hashes.end());
    }

    std::vector<std::string> directives;
    for (const auto& [name, sources] : policy)
        directives.push_back(fmt::format("{} {}", name, fmt::join(sources, " ")));
    return fmt::to_string(fmt::join(directives, "; "));
}

webview::Response found(std::string_view path, base::Bytes body, const std::string& origin) {
    std::string type(content_type(path, body));
    return {200, std::move(type), {{allow_origin, origin}}, std::move(body)};
}

webview::Response failed(int status, std::string reason, const std::string& origin) {
    return {status, "text/plain", {{allow_origin, origin}}, std::move(reason)};
}

} // namespace

std::optional<base::Bytes> AssetTable::find(std::string_view key) const {
    auto asset = std::ranges::lower_bound(asset_map, key, {}, &Asset::key);
    if (asset == asset_map.end() || asset->key != key)
        return std::nullopt;
    return decompress(asset->compressed);
}

webview::Response serve_asset(const AssetTable& table, const Policy& policy,
                              std::string_view address, const std::string& origin) {
    auto path = request_path(address, origin);
    if (path.empty())
        path = "index.html";

    for (const auto& candidate :
         {path, path + ".html", path + "/index.html", std::string("index.html")}) {
        auto key = asset_key(candidate);
        auto body = table.find(key);
        if (!body)
            continue;
        if (!key.ends_with(".html"))
            return found(path, std::move(*body), origin);
        auto page = found(path, base::lossy_utf8(*body), origin);
        page.headers.emplace_back("Content-Security-Policy", policy_text(table, policy, key));
        return page;
    }
    return failed(500, "asset not found: " + path, origin);
}

webview::Response serve_local_file(std::string_view address, std::string_view files_origin,
                                   const std::string& pages_origin) {
    auto text = request_path(address, files_origin);
    auto path = base::absolute_path_from_utf8(text);
    if (!path)
        return failed(400, path.error().message, pages_origin);
    auto body = base::read_file(*path);
    if (!body)
        return failed(404, body.error().message, pages_origin);

    auto file = found(base::lower_case(text), std::move(*body), pages_origin);
    // A local file is data for our pages, never a page with scripts of its own.
    file.headers.emplace_back("Content-Security-Policy", "sandbox");
    return file;
}

bool belongs_to_origin(std::string_view address, std::string_view origin) {
    return address.substr(0, address.find_first_of("/?#", origin.size())) == origin;
}

} // namespace host
