/*
 * Checks how numbers and lists are read from text and how patterns are filled in, mostly with
 * malformed input.
 */
#include <climits>

#include <gmock/gmock.h>

#include "data/FormatText.h"
#include "data/StringMap.h"

namespace vork {
namespace {

TEST(StringMap, ReadsTheNumberAtTheStartOfAText) {
    // Reading stops at the first character that does not fit, so "0x10" is 0. Numbers too large
    // are clamped: 4294967297 would wrap round to 1.
    const std::pair<const char*, int> cases[] = {
        {"", 0},     {"word", 0}, {" +042x", 42},          {"-7", -7},
        {"0.01", 0}, {"0x10", 0}, {"4294967297", INT_MAX}, {"-99999999999999999999", INT_MIN}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(toInt(text), number) << text;
    EXPECT_EQ(timestampSeconds("1700000000999"), 1700000000);
}

TEST(StringMap, ListsSkipEmptyItems) {
    EXPECT_THAT(splitNumbers(",5,,x, 9,"), testing::ElementsAre(5, 0, 9));
    EXPECT_THAT(splitList("--", '-'), testing::IsEmpty());
    EXPECT_EQ(joinNumbers({7, -5, 0}), "7,-5,0");
}

TEST(FormatText, FillsPlaceholdersInOrder) {
    EXPECT_EQ(formatText("%s Lv %d: 100%%", std::string("Dew"), -3), "Dew Lv -3: 100%");
}

TEST(FormatText, SurvivesAFaultyPattern) {
    EXPECT_EQ(formatText("%s and %s, %n %5d %", 1), "1 and %s, %n %5d %");
    // Text that was filled in is not searched for placeholders again.
    EXPECT_EQ(formatText("%d %%d", "%s", 2), "%s %d");
}

} // namespace
} // namespace vork
