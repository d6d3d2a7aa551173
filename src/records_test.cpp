/*
 * Checks how records are read from and written to JSON, and how build settings shape the policy,
 * the updater address and the permissions. The tests feed literals straight to the parsers and to
 * build_context, so they need no running app.
 */
#include "config.h"
#include "context.h"
#include "context_menu.h"
#include "hotkey/store.h"

#include <gmock/gmock.h>

namespace {

using config::MagnifierConfig;
using config::SpotlightConfig;
using testing::ElementsAre;
using testing::HasSubstr;

// Size and opacity are required, while the flags fall back to true and unknown keys are ignored.
// An array gives the fields by position and may leave out the trailing flags, but may not be
// longer than the record. One bad field discards the rest: with opacity "9", the size of 9 is
// dropped too.
TEST(Config, ARecordIsReadWholeOrNotAtAll) {
    EXPECT_EQ(MagnifierConfig::from_text(R"({"size":300,"scale":3,"new":1})"),
              (MagnifierConfig{300, 3, true}));
    EXPECT_EQ(SpotlightConfig::from_text("[250, 40]"), (SpotlightConfig{250, 40, true, true}));
    for (auto text :
         {"", "7", R"({"opacity":9})", R"({"size":9,"opacity":"9"})", "[9]", "[9,9,true,true,9]"})
        EXPECT_EQ(SpotlightConfig::from_text(text), SpotlightConfig{}) << text;
}

TEST(Config, ARecordIsWrittenInItsOwnOrder) {
    // Whole numbers keep their ".0", and 200.1f is written as 200.1, not with the extra digits it
    // gains as a double.
    EXPECT_EQ(MagnifierConfig{}.to_text(), R"({"size":150.0,"scale":2.0,"wheelShortcuts":true})");
    EXPECT_EQ((SpotlightConfig{200.1f, 50, false, true}).to_text(),
              R"({"size":200.1,"opacity":50.0,"middleButtonInvoke":false,"wheelShortcuts":true})");
}

TEST(ContextMenu, ErrorsNameTheExpectation) {
    // From the outside in, the brackets are the payload, its items and one item with id and label.
    EXPECT_EQ(ContextMenuPayload::from_value(R"([[["quit", "Quit"]]])"_json)->items.at(0).label,
              "Quit");
    for (auto [text, expectation] : {
             std::pair{"7", "expected struct ContextMenuPayload"},
             {"[]", "struct ContextMenuPayload with 1 element"},
             {R"({"items": 7})", "a sequence"},
             {R"({"items": [{}]})", "missing field `id`"},
             {R"({"items": [{"id": 7, "label": ""}]})", "a string"},
             {R"({"items": [["id"]]})", "struct ContextMenuItem with 2 elements"},
             {R"({"items": [["a", "b", "c"]]})", "fewer elements in array"},
         }) {
        auto payload = ContextMenuPayload::from_value(host::Json::parse(text));
        // Stops here on an unexpected success, since the next line reads the error.
        ASSERT_FALSE(payload) << text;
        EXPECT_THAT(payload.error().message, HasSubstr(expectation));
    }
}

TEST(Hotkey, OnlyAnObjectMayLeaveTheValueOut) {
    using hotkey::Hotkey;
    // A left out value is written back as null. An array needs all three elements, and an object
    // needs its conflict field.
    EXPECT_EQ(host::Json(*Hotkey::from_value(R"({"name": "a", "conflict": true})"_json)),
              R"({"name": "a", "value": null, "conflict": true})"_json);
    EXPECT_EQ(*Hotkey::from_value(R"(["a", "F8", false])"_json), (Hotkey{"a", "F8"}));
    EXPECT_FALSE(Hotkey::from_value(R"(["a", null])"_json));
    EXPECT_FALSE(Hotkey::from_value(R"({"name": "a", "value": "F8"})"_json));
}

TEST(Context, OnlyTheHostsThatAreSetEnterThePolicy) {
    BuildSettings settings{};
    EXPECT_THAT(build_context(settings).policy["script-src"], ElementsAre("'self'"));
    EXPECT_TRUE(build_context(settings).updater.endpoint.empty());

    // The image hosts are one text separated by spaces, and each host gets its own https entry.
    settings.static_host = "static.example";
    settings.image_hosts = "a.example b.example";
    auto context = build_context(settings);
    EXPECT_EQ(context.policy["connect-src"].back(), "https://static.example");
    EXPECT_THAT(context.policy["img-src"],
                testing::IsSupersetOf({"https://a.example", "https://b.example"}));
    EXPECT_EQ(context.updater.endpoint, "https://static.example/releases/latest.json");
}

TEST(Context, AnOperationNeedsItsGrantAndAKnownWindow) {
    auto permissions = build_context({}).permissions;
    // The count changes with each operation that is added or removed.
    EXPECT_EQ(permissions.operations.size(), 113u);
    EXPECT_TRUE(permissions.check("toolbar", "plugin:store|get"));
    EXPECT_FALSE(permissions.check("stranger", "plugin:store|get"));
    EXPECT_EQ(permissions.check("toolbar", "plugin:event|emit").error().message,
              "Command plugin:event|emit not allowed by ACL");
}

} // namespace
