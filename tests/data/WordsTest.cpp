/*
 * Checks the shipped display texts and level names by looking them up. The fixture loads both
 * files into shared singletons before each test, so the tests start from the same tables. They
 * then fetch texts by key, number, tip and level, and compare them with one another or with the
 * argument letters expected.
 */
#include <set>

#include "engine/files/Files.h"
#include "host/ResManager.h"
#include "support/DataTest.h"
#include "tables/DataMapConfig.h"

namespace vork {
namespace {

/// The shipped texts, loaded as the game loads them.
class Words : public test::DataTest {
protected:
    Words() {
        files::setAssetRoot(files::assetsOfProgram());
        words.init();
        ResManager::getInstance().loadLocalFileData(kDisplayTextFile);
        ResManager::getInstance().loadLocalFileData(kLevelNameFile);
    }

    DataMapConfig& words = DataMapConfig::getInstance();
};

/// The letter after each per cent sign.
std::string placeholders(const std::string& text) {
    std::string letters;
    // A sign that ends the text yields itself, as substr stops there: "%d of %s" gives "ds", "50%"
    // gives "%".
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1))
        letters += text.substr(at, 2).back();
    return letters;
}

TEST_F(Words, EveryKeyHasATextThatFitsItsArguments) {
    const StringMap arguments = {
        {"boom_san_desc", "d"},      {"boom_heng_desc", "d"},     {"boom_shu_desc", "d"},
        {"boom_change_desc", "ds"},  {"lock_tip1", "d"},          {"lock_tip2", "dd"},
        {"time_update", "ss"},       {"power_format", "ss"},      {"limit_time_format", "sss"},
        {"role_tip_format", "sdd"},  {"nbao_role_tip", "ds"},     {"toast_zuan", "d"},
        {"up_power_add_label", "d"}, {"day_login_format", "d"},   {"label_waste_zuan", "d"},
        {"label_pin_area", "d"},     {"label_pin_power", "d"},    {"label_pin_power_tip", "d"},
        {"label_pin_area_tip", "d"}, {"role_up_cdt_all", "sss"},  {"role_up_cdt_zuan_red", "ss"},
        {"role_up_cdt_zuan", "s"},   {"role_up_condition", "ss"}, {"role_up_cdt_red", "s"}};
    // Fatal on a mismatch, since the loop below would pass without a single check on an empty map.
    ASSERT_EQ(words.getChineseKeyMap().size(), 184u);
    for (const auto& [number, key] : words.getChineseKeyMap()) {
        EXPECT_NE(words.queryChineseWord(key), "") << key;
        EXPECT_EQ(placeholders(words.queryChineseWord(key)), textOf(arguments, key)) << key;
    }
}

TEST_F(Words, NumbersFindTheSameTextsAndNothingOutsideTheTable) {
    for (int number = -1; number <= 92; ++number) {
        const ChineseKey key{number};
        // Numbers 43 and 60 are gaps within 0 to 91, while -1 and 92 lie just past its ends; for
        // these four, both lookups must come back empty.
        const bool hasText = number >= 0 && number <= 91 && number != 43 && number != 60;
        EXPECT_EQ(!data.getChineseWord(key).empty(), hasText) << number;
        EXPECT_EQ(data.getChineseWord(key), words.queryChineseWord(std::string(textKeyOf(key)))) << number;
    }
    EXPECT_EQ(data.getChineseTip(kTipCount), words.queryChineseWord("tip28"));
    EXPECT_EQ(data.getChineseTip(kTipCount + 1), "");
}

TEST_F(Words, EveryLevelHasItsOwnName) {
    // Holding the empty string from the start makes a missing name fail to insert, just as a
    // repeated one does.
    std::set<std::string> names = {""};
    for (int level = 1; level <= kNamedLevelCount; ++level)
        EXPECT_TRUE(names.insert(data.queryLevelName(level)).second) << level;
}

} // namespace
} // namespace vork
