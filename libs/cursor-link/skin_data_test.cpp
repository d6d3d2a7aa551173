#include <cursor_link/skin_data.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace cursor_link {

TEST(SkinData, IsReadFromAnObjectOrAnArray) {
    for (auto text : {R"({"encrypted": true, "normal": "a", "left": "", "right": "c", "name": [],
                          "size": 2000, "offset_x": -3, "offset_y": 0.5})",
                      R"([true, "a", "", "c", -3, 0.5, 2000])"}) {
        EXPECT_EQ(SkinData::from_value(nlohmann::json::parse(text)).value(),
                  (SkinData{true, "a", "", "c", -3, 0.5, 2000}));
    }
}

TEST(SkinData, NamesItsFirstFault) {
    for (auto [text, reason] : {
             std::pair{R"("hand")", R"(invalid type: string "hand", expected struct SkinData)"},
             {R"({"Size": 1, "encrypted": true})", "missing field `normal`"},
             {R"({"encrypted": -5})", "invalid type: integer `-5`, expected a boolean"},
             {R"({"normal": 1.5, "left": null})", "invalid type: null, expected a string"},
             {R"({"size": true})", "invalid type: boolean `true`, expected f64"},
             {R"({"offset_x": []})", "invalid type: sequence, expected f64"},
             {R"([{}])", "invalid type: map, expected a boolean"},
             {R"([true, 1.5])", "invalid type: floating point `1.5`, expected a string"},
             {R"([true, "a"])", "invalid length 2, expected struct SkinData with 7 elements"},
             {R"([true, "a", "b", "c", 1, 2, 3, 4])",
              "invalid length 8, expected fewer elements in array"},
         }) {
        auto skin = SkinData::from_value(nlohmann::json::parse(text));
        ASSERT_FALSE(skin) << text;
        EXPECT_EQ(skin.error().message, reason);
    }
}

} // namespace cursor_link
