#include <host/assets.h>

#include "facilities/path.h"
#include "facilities/shell.h"

#include <base/file.h>

#include <gtest/gtest.h>

namespace host {
namespace {

/// A Brotli stream with a 16-bit window that holds `text` in one uncompressed block.
base::Bytes stored(std::string_view text) {
    auto header = (text.size() - 1) << 4 | 1 << 20;
    base::Bytes stream{static_cast<char>(header), static_cast<char>(header >> 8),
                       static_cast<char>(header >> 16)};
    return stream.append(text) + '\3';
}

const std::string origin = "http://pages.localhost";
constexpr std::string_view entry_page = "<!doctype html>entry";

const auto script = stored("script"), font = stored("wOF2.."), icon = stored("<svg/>"),
           page = stored(entry_page);
const Asset assets[] = {
    {"/assets/broken.js", "\xff\xff\xff"}, {"/assets/main.js", script}, {"/fonts/a.woff2", font},
    {"/icons/arrow-left.svg", icon},       {"/index.html", page},
};
constexpr std::string_view module_hashes[] = {"'module'"};
constexpr PageScriptHash page_hashes[] = {{"/index.html", "'page'"}, {"/other.html", "'other'"}};
const AssetTable table{assets, module_hashes, page_hashes};
const Policy policy{{"img-src", {"'self'", "data:"}}};

TEST(Assets, APathGivesItsFileOrTheEntryPage) {
    struct Case {
        std::string_view path, type, body;
    };
    for (auto [path, type, body] : std::initializer_list<Case>{
             {"", "text/html", entry_page},
             {"/settings/features/magnifier", "text/html", entry_page},
             {"/assets/main.js?query#fragment", "text/javascript", "script"},
             {"/assets/main.js/", "text/javascript", "script"},
             {"//assets%5C./main.js", "text/javascript", "script"},
             {"/icons/arrow%2Dleft.svg", "image/svg+xml", "<svg/>"},
             {"/fonts/a.woff2", "application/font-woff", "wOF2.."},
             {"/ASSETS/main.js", "text/html", entry_page},
             {"/fonts/../assets/main.js", "text/html", entry_page},
             {"/assets/broken.js", "text/html", entry_page},
             {".example.com/assets/main.js", "text/html", entry_page},
         }) {
        auto response = serve_asset(table, policy, origin + std::string(path), origin);
        EXPECT_EQ(response.status, 200) << path;
        EXPECT_EQ(response.content_type, type) << path;
        EXPECT_EQ(response.body, body) << path;
    }
    EXPECT_EQ(serve_asset({}, policy, origin + "/a%20b", origin).body, "asset not found: a b");
}

TEST(Assets, OnlyPagesCarryThePolicyWithTheirHashes) {
    using Headers = decltype(webview::Response::headers);
    Headers expected{{"Access-Control-Allow-Origin", origin}};
    EXPECT_EQ(serve_asset(table, policy, origin + "/assets/main.js", origin).headers, expected);

    expected.emplace_back("Content-Security-Policy",
                          "img-src 'self' data:; script-src 'self' 'module' 'page'");
    EXPECT_EQ(serve_asset(table, policy, origin + "/toolbar", origin).headers, expected);
}

TEST(Assets, ALocalFileNeedsTheAbsolutePathOfAFile) {
    auto status_of = [](const std::string& path) {
        return serve_local_file("asset://localhost/" + path, "asset://localhost", origin).status;
    };
    auto program = base::to_utf8(os::executable_path());
    EXPECT_EQ(status_of(program), 200);
    EXPECT_EQ(status_of(program + "%00.png"), 400);
    EXPECT_EQ(status_of("relative.png"), 400);
    EXPECT_EQ(status_of(base::to_utf8(os::executable_path().parent_path())), 404);
}

TEST(Origin, ALookalikeIsNotOurs) {
    for (auto suffix : {"", "/", "/a?b", "#c"})
        EXPECT_TRUE(belongs_to_origin(origin + suffix, origin)) << suffix;
    for (auto suffix : {".example.com/", ":8080/", "@example.com/"})
        EXPECT_FALSE(belongs_to_origin(origin + suffix, origin)) << suffix;
    EXPECT_FALSE(belongs_to_origin("about:blank", origin));
}

TEST(Shell, OpensOnlyWebMailAndTelephoneLinks) {
    for (auto link :
         {"https://example.com/a?b=c", "http://example.com", "mailto:a@example.com", "tel:123"})
        EXPECT_TRUE(is_link(link)) << link;
    for (auto other :
         {"", "https://", "file:///bin/sh", "C:\\a.exe", "ms-msdt:x", "mailto:a\" /a b"})
        EXPECT_FALSE(is_link(other)) << other;
}

TEST(Path, JoiningResolvesDotsAndNeverRestarts) {
    auto native = [](std::string_view text) {
        return base::to_utf8(base::path_from_utf8(text).make_preferred());
    };
    EXPECT_EQ(join_paths({"/app", "resources", "/skins/a.webp"}),
              native("/app/resources/skins/a.webp"));
    EXPECT_EQ(join_paths({"/app/", "", "./a", "../b/"}), native("/app/b"));
    EXPECT_EQ(join_paths({R"(\\server\share)", "a"}), native(R"(\\server\share/a)"));
}

} // namespace
} // namespace host
