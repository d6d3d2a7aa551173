#include <cursor_link/action.h>

#include <gtest/gtest.h>

namespace cursor_link {
namespace {

base::Bytes bytes_of(std::string_view hex) {
    return base::hex_decoded(base::replace_all(hex, " ", "")).value();
}

const struct {
    Action action;
    const char* hex;
    const char* text;
} messages[] = {
    {Init{{}, 344.8, 0.9, "top-left", false, false, true, true},
     "00000000 00 cdcccccccc8c7540 cdccccccccccec3f 0800000000000000 746f702d6c656674 00000101",
     R"(Init(None, 344.8, 0.9, "top-left", false, false, true, true))"},
    {Init{{}, 0, 0, "", true, false, true, false},
     "00000000 00 0000000000000000 0000000000000000 0000000000000000 01000100",
     R"(Init(None, 0.0, 0.0, "", true, false, true, false))"},
    {ChangeSkin{}, "01000000 00", "ChangeSkin(None)"},
    {ChangeSkin{SkinData{true, "\\鼠", "l", "", 1, -2, 2000}},
     "01000000 01 01 0400000000000000 5ce9bca0 0100000000000000 6c 0000000000000000"
     "000000000000f03f 00000000000000c0 0000000000409f40",
     R"(ChangeSkin(Some(SkinData { encrypted: true, normal: "\\鼠", left: "l", right: "", )"
     "offset_x: 1.0, offset_y: -2.0, size: 2000.0 }))"},
    {ChangeSize{48}, "02000000 0000000000004840", "ChangeSize(48.0)"},
    {ChangeOpacity{0.9}, "03000000 cdccccccccccec3f", "ChangeOpacity(0.9)"},
    {ChangePosition{"up"}, "04000000 0200000000000000 7570", R"(ChangePosition("up"))"},
    {ChangeAlwaysVisible{true}, "05000000 01", "ChangeAlwaysVisible(true)"},
    {ChangeThreeTap{false}, "06000000 00", "ChangeThreeTap(false)"},
    {ChangeSystemCursorVisible{true}, "07000000 01", "ChangeSystemCursorVisible(true)"},
    {ChangeContentProtected{true}, "08000000 01", "ChangeContentProtected(true)"},
    {ChangeClickEffect{true}, "09000000 01", "ChangeClickEffect(true)"},
    {ToggleVisible{}, "0a000000", "ToggleVisible"},
};

} // namespace

TEST(Action, HasExactBytesAndDebugText) {
    for (const auto& message : messages) {
        EXPECT_EQ(encode(message.action), bytes_of(message.hex)) << message.text;
        EXPECT_EQ(debug_text(message.action), message.text);
    }
}

TEST(Decoder, GivesEveryMessageOnceHoweverTheStreamIsCut) {
    base::Bytes stream;
    std::vector<std::string> sent;
    for (const auto& message : messages) {
        stream += bytes_of(message.hex);
        sent.push_back(message.text);
    }
    for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
        Decoder decoder;
        std::vector<std::string> received;
        for (std::size_t start = 0; start < stream.size(); start += piece) {
            decoder.feed(stream.substr(start, piece));
            while (auto action = decoder.next().value())
                received.push_back(debug_text(*action));
        }
        ASSERT_EQ(received, sent) << "in pieces of " << piece;
    }
}

TEST(Decoder, NamesWhatIsDamagedAfterGivingWhatCameBefore) {
    for (auto [hex, reason] : {
             std::pair{"0b000000",
                       "invalid value: integer `11`, expected variant index 0 <= i < 11"},
             {"05000000 02", "invalid bool byte 2, expected 0 or 1"},
             {"01000000 02", "invalid tag 2, expected 0 or 1"},
             {"01000000 01 07", "invalid bool byte 7, expected 0 or 1"},
             {"04000000 0100000000000000 ff", "a text is not valid UTF-8"},
             {"04000000 0100010000000000 41",
              "a text length of 65537 bytes, expected at most 65536"},
             {"04000000 0000000000000080 41",
              "a text length of 9223372036854775808 bytes, expected at most 65536"},
         }) {
        Decoder decoder;
        decoder.feed(encode(ToggleVisible{}) + bytes_of(hex));
        EXPECT_TRUE(decoder.next().value());
        auto damaged = decoder.next();
        ASSERT_FALSE(damaged) << hex;
        EXPECT_EQ(damaged.error().message, reason);
    }
}

TEST(Action, IsSentOnlyWithTextsThatTheReaderTakes) {
    const std::string longest(longest_text, 'a');
    const std::string longer = longest + "a";
    const SkinData skin{false, "n", "l", "r", 0, 0, 48};
    auto with_right = [&](std::string right) {
        auto changed = skin;
        changed.right = std::move(right);
        return changed;
    };
    const struct {
        Action action;
        const char* fault;
    } cases[] = {
        {ChangePosition{longest}, nullptr},
        {ChangeSkin{with_right(longest)}, nullptr},
        {ChangeSkin{}, nullptr},
        {ToggleVisible{}, nullptr},
        {ChangePosition{longer}, "a text length of 65537 bytes, expected at most 65536"},
        {ChangeSkin{with_right(longer)}, "a text length of 65537 bytes, expected at most 65536"},
        {Init{.skin = skin, .position = longer},
         "a text length of 65537 bytes, expected at most 65536"},
        {ChangeSkin{with_right("\xff")}, "a text is not valid UTF-8"},
    };
    for (const auto& [action, fault] : cases) {
        auto checked = check_texts(action);
        Decoder decoder;
        decoder.feed(encode(action));
        auto decoded = decoder.next();
        if (!fault) {
            EXPECT_TRUE(checked) << debug_text(action).substr(0, 40);
            EXPECT_TRUE(decoded && *decoded) << debug_text(action).substr(0, 40);
        } else {
            ASSERT_FALSE(checked) << fault;
            EXPECT_EQ(checked.error().message, fault);
            ASSERT_FALSE(decoded) << fault;
            EXPECT_EQ(decoded.error().message, fault);
        }
    }
}

TEST(Decoder, WaitsForTheRestOfTheLongestText) {
    Decoder decoder;
    decoder.feed(bytes_of("04000000 0000010000000000") + base::Bytes(longest_text - 1, 'a'));
    EXPECT_FALSE(decoder.next().value());
    decoder.feed("a");
    auto action = decoder.next().value();
    ASSERT_TRUE(action);
    EXPECT_EQ(std::get<ChangePosition>(*action).position.size(), longest_text);
}

} // namespace cursor_link
