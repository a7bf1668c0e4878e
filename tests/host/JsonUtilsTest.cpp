/*
 * Checks the text form of the documents: parseMapToJsonStr writes a map, and the readers turn text
 * back into maps, called directly or chosen by ReaderType through parseJsonStr. The user and
 * win-count readers fill in defaults for what the text lacks, while the others return just the
 * known members they find. The writer wraps its members in "user", but parseUserStr wants them
 * bare, so what was written must be unwrapped first, as json::readWrapped does. The display-text
 * reader also changes the shared DataMapConfig.
 */
#include "host/JsonUtils.h"

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "host/Json.h"
#include "tables/DataMapConfig.h"

#include <gmock/gmock.h>

namespace vork {
namespace {

using namespace JsonUtils;
using testing::IsEmpty;

TEST(Writer, WrapsSortsAndEscapes) {
    EXPECT_EQ(parseMapToJsonStr({}), R"({"user":{}})");
    // Members sort by their bytes: "Z" comes before the small letters, and "a10" before "a2"
    // because '1' is less than '2'. The slash and the Chinese character pass through unescaped.
    EXPECT_EQ(parseMapToJsonStr({{"b", "\"\\\n\x1f"}, {"a2", "红/"}, {"a10", ""}, {"Z", "1"}}),
              R"({"user":{"Z":"1","a10":"","a2":"红/","b":"\"\\\n\u001F"}})");
}

TEST(Writer, KeepsAVeryLongDocumentWhole) {
    const StringMap map{{"id", std::string(200'000, 'x')}, {"passLevel", "40"}};
    EXPECT_EQ(json::readWrapped(parseMapToJsonStr(map)).members, map);
}

TEST(UserReader, GivesOnlyTheDefaultsForATextWithoutMembers) {
    const StringMap defaults = parseUserStr("{}");
    EXPECT_EQ(defaults.size(), 102u);
    for (const auto& [key, value] : StringMap{{"diamond", "50"},
                                              {"limit_freq", "2,4,5,6"},
                                              {"game_switch", ""},
                                              {"role_two_skill_two_power", "225"},
                                              {"fmission_s", "40"}})
        EXPECT_EQ(defaults.at(key), value) << key;
    EXPECT_EQ(defaults.at("fmission_bullet").size(), 242u);
    // A known member without a default is left out of the map, not given as an empty value.
    EXPECT_FALSE(defaults.contains("sound_switcher"));

    // A text that fails to parse is dropped whole, so a missing brace or a stray "x" after the
    // object also loses its diamond of 9. In a sound object, values that are not strings are
    // passed over and their defaults stay. The million open brackets would exhaust the stack of a
    // reader that called itself once for each level.
    for (const std::string& text : std::vector<std::string>{
             "", " ", "[1]", "7", R"({"diamond":"9")", R"({"diamond":"9"} x)", R"({"user":{"diamond":"9"}})",
             R"({"Diamond":"9"})", R"({"diamond":9,"id":null,"key":["1"],"flagDay":{}})", std::string(1'000'000, '[')})
        EXPECT_EQ(parseUserStr(text), defaults) << text.substr(0, 60);
}

TEST(UserReader, CopiesKnownMembersExactly) {
    StringMap expected = parseUserStr("{}");
    expected["diamond"] = "";
    expected["id"] = " 7 ";
    // The length is given because a string built from the bare literal would end at the zero byte.
    expected["flagDay"] = std::string("cut\0off", 7);
    expected["code_execute"] = "kept";
    EXPECT_EQ(parseUserStr(R"({"diamond":"","id":" 7 ","flagDay":"cut\u0000off","code_execute":"kept","other":"1"})"),
              expected);
}

TEST(Readers, TakeTheirOwnKeysAndNoOthers) {
    // The keys in left are near misses: numbers just outside a range, a leading zero as in "lv07",
    // or another spelling. The reader takes "diatance" and ignores "distance", so correcting the
    // spelling of that key would lose its value.
    const struct {
        ReaderType type;
        std::vector<std::string> taken;
        std::vector<std::string> left;
    } cases[] = {
        {ReaderType::Skill, {"skill_one_weak", "skill_three_weak_diatance"}, {"skill_three_weak_distance"}},
        {ReaderType::Level, {"level_normal1", "level_goals120", "level_guai7"}, {"level_normal0", "level_guai121"}},
        {ReaderType::PropFreq, {"lv1", "lv120"}, {"lv0", "lv07", "lv121"}},
        {ReaderType::Lottery,
         {"level_degree_4", "level_degree_81", "surprise_degree_1", "surprise_degree_14"},
         {"level_degree_3", "level_degree_82", "surprise_degree_0", "surprise_degree_15"}},
        {ReaderType::NewDay, {"time_new_day", "time_continue_flag", "time_login_num", "time_current"}, {"time"}},
        {ReaderType::DisplayTexts, {"tip1", "tip28", "blue", "toast_zuan"}, {"tip0", "tip29", "label_unlock"}},
        {ReaderType::LevelNames, {"lv1", "lv81"}, {"lv0", "lv82"}},
    };
    for (const auto& [type, taken, left] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        StringMap expected;
        // A value that names its own key shows up a reader that stores it under another one.
        for (const std::string& key : taken)
            expected[key] = "value of " + key;
        StringMap document = expected;
        for (const std::string& key : left)
            document[key] = "1";
        EXPECT_EQ(parseJsonStr(type, json::write(document)), expected);
        EXPECT_THAT(parseJsonStr(type, "not JSON"), IsEmpty());
    }
}

TEST(Readers, WinCountsAreCompleteAndServeEveryUnknownType) {
    // One member counts here: "level_Win_4" differs in case and level 121 is out of range, so both
    // leave the zeros as they are.
    const std::string text = R"({"Level_Win_3":"7","level_Win_4":"1","Level_Fail_121":"1"})";
    const StringMap counts = parseJsonStr(ReaderType::WinCount, text);
    EXPECT_EQ(counts.size(), 240u);
    for (const auto& [key, count] : counts)
        EXPECT_EQ(count, key == "Level_Win_3" ? "7" : "0") << key;
    EXPECT_TRUE(counts.contains("Level_Fail_120"));
    EXPECT_EQ(parseJsonStr(static_cast<ReaderType>(42), text), counts);
}

TEST(Readers, LogOnlyATextThatIsNotJson) {
    // Returns what a reader writes to stderr while logging is verbose. The capture must end before
    // the next call, as GoogleTest allows one at a time.
    const auto logOf = [](auto reader, const std::string& text) {
        log::setVerbose(true);
        testing::internal::CaptureStderr();
        reader(text);
        log::setVerbose(false);
        return testing::internal::GetCapturedStderr();
    };
    // The new-day, skill and lottery readers name a parse error; the others keep quiet.
    EXPECT_THAT(logOf(parseNewDayStr, "{"), testing::HasSubstr("getparser error"));
    EXPECT_THAT(logOf(parseSkillStr, ""), testing::HasSubstr("getparser error"));
    EXPECT_THAT(logOf(parseLotteryFreqStr, "x"), testing::HasSubstr("getparser error"));
    EXPECT_THAT(logOf(parseUserStr, "{"), IsEmpty());
    for (const char* notAnObject : {"[1]", "7", R"("text")"})
        EXPECT_THAT(logOf(parseNewDayStr, notAnObject), IsEmpty()) << notAnObject;
}

TEST(Readers, DisplayTextsAlsoReplaceTheTextsByKey) {
    resetSingletons();
    auto& texts = DataMapConfig::getInstance();
    texts.init();
    // The old text for "red" must be gone afterwards, since reading replaces the table and does
    // not add to it. "label_unlock" reaches this table although the map that the reader returns
    // leaves it out.
    texts.setChineseDataMap({{"red", "stale"}});
    parseJsonStr(ReaderType::DisplayTexts, R"({"label_unlock":"Unlock","tip2":"Tip","blue":5,"unlisted":"x"})");
    for (const auto& [key, text] :
         StringMap{{"label_unlock", "Unlock"}, {"tip2", "Tip"}, {"blue", ""}, {"unlisted", ""}, {"red", ""}})
        EXPECT_EQ(texts.queryChineseWord(key), text) << key;
}

} // namespace
} // namespace vork
