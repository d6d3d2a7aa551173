#include <base/number.h>
#include <base/text.h>

#include <gtest/gtest.h>

namespace base {

TEST(Text, Base64GoesBothWays) {
    for (auto [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xff\xfeo", "//5v"}}) {
        EXPECT_EQ(base64_encoded(bytes), text);
        EXPECT_EQ(base64_decoded(text).value(), bytes);
    }
    for (auto text : {"Zg=", "Z===", "Z g=", "Zg==Zg=="})
        EXPECT_FALSE(base64_decoded(text)) << text;
}

TEST(Text, MalformedUtf8IsFoundAndReplaced) {
    EXPECT_TRUE(is_valid_utf8("é鼠😀"));
    for (auto bytes : {"\x80", "\xc0\xaf", "\xe9\xbc", "\xed\xa0\x80", "\xf4\x90\x80\x80"})
        EXPECT_FALSE(is_valid_utf8(bytes));
    EXPECT_EQ(lossy_utf8("a\xff鼠"), "a\uFFFD鼠");
}

TEST(Text, BrokenEscapesStayAsTheyAre) {
    EXPECT_EQ(percent_decoded("a%2Db%zz%-1%4"), "a-b%zz%-1%4");
    EXPECT_FALSE(hex_decoded("abc"));
}

TEST(Format, NumbersAndQuotedTexts) {
    EXPECT_EQ(display_text(300.0), "300");
    EXPECT_EQ(display_text(0.9f), "0.9");
    EXPECT_EQ(debug_text(2000.0), "2000.0");
    EXPECT_EQ(debug_text(std::nan("")), "NaN");
    EXPECT_EQ(base::quoted("C:\\a\"\n\x01"), R"("C:\\a\"\n\u{1}")");
}

TEST(Number, ConversionsSaturate) {
    EXPECT_EQ(rounded(-94.5), -95);
    EXPECT_EQ(truncated(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(truncated<unsigned>(-3), 0u);
    EXPECT_EQ(truncated(std::nan("")), 0);
}

} // namespace base
