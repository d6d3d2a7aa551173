#include "updater/fetch.h"
#include "updater/manifest.h"
#include "updater/signature.h"
#include "updater/version.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// Made by the minisign tool for the content "package"; the secret key was thrown away.
constexpr std::string_view key_file = R"(untrusted comment: minisign public key 6FD88B6EB00F9BE2
RWTimw+wbovYb993+oyMo6voy5tIUHkbatA22kV83iz/x+xOzZeGfzxx
)";
constexpr std::string_view signature_file = R"(untrusted comment: c
RUTimw+wbovYb3BrnglidecJAFft9CT2CHh3mpf0Fiy+kIbN/nwU7UTXDnL66I8i0uO429zf6RGHoS4lqyiFesDBHinxp5kqVwo=
trusted comment: file:package
KK+Uoxdro10ufXkf4+ZpjN2xD3VTaD1AwfAZn5Ldc5bjV2jB+xhRQxwj74olKpZGXbSbAkyrbeiRPCDiWWd/BQ==
)";

bool verifies(std::string_view content, std::string_view signature) {
    return verify_signature(content, base::base64_encoded(signature),
                            base::base64_encoded(key_file))
        .has_value();
}

TEST(Signature, CoversTheContentAndTheTrustedComment) {
    EXPECT_TRUE(verifies("package", signature_file));
    EXPECT_TRUE(verifies("package", base::replace_all(signature_file, "\n", "\r\n")));
    EXPECT_FALSE(verifies("packagf", signature_file));
    EXPECT_FALSE(
        verifies("package", base::replace_all(signature_file, "file:package", "file:other")));
}

TEST(Signature, ACutFileIsRefused) {
    for (std::size_t length = 0; length < signature_file.size() - 1; ++length)
        EXPECT_FALSE(verifies("package", signature_file.substr(0, length))) << length;
}

TEST(Version, FollowsTheSemanticOrder) {
    auto previous = Version::parse("0.0.0").value();
    for (auto text : {"1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta.2",
                      "1.0.0-beta.11", "1.0.0", "v1.0.2", "1.0.10+build-7", "1.1.0"}) {
        auto version = Version::parse(text).value();
        EXPECT_TRUE(previous < version) << text;
        previous = version;
    }
    for (auto text : {"", "1.0", "1.0.0.0", "1.0.x", "1.0.0-", "1.0.99999999999999999999"})
        EXPECT_FALSE(Version::parse(text)) << text;
}

TEST(Manifest, OffersOnlyANewerReleaseWithAPackageForThisSystem) {
    constexpr auto text =
        R"({"version": "v1.0.3", "platforms": {"ours": {"url": "u", "signature": "s"}}})";
    EXPECT_EQ(read_manifest(text, "1.0.2", "ours").value()->version, "1.0.3");
    EXPECT_FALSE(read_manifest(text, "1.0.3", "ours").value());
    EXPECT_FALSE(read_manifest(text, "1.0.2", "other").value());

    for (std::string broken : {std::string("<html>"), base::replace_all(text, "signature", "other"),
                               base::replace_all(text, "v1.0.3", "new"),
                               std::string(R"({"version": "1.0.3", "platforms": []})"),
                               std::string(500'000, '[') + std::string(500'000, ']')})
        EXPECT_FALSE(read_manifest(broken, "1.0.2", "ours"));
}

TEST(Fetch, ARedirectIsResolvedAgainstItsAddress) {
    for (auto [location, address] : {std::pair{"http://b.example/x", "http://b.example/x"},
                                     {"//b.example/x", "https://b.example/x"},
                                     {"/x?at=1:2", "https://a.example:8/x?at=1:2"},
                                     {"x", "https://a.example:8/releases/x"}})
        EXPECT_EQ(redirected("https://a.example:8/releases/latest.json?a=/b", location), address);
}

} // namespace
} // namespace host
