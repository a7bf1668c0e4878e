/*
 * Tests how level texts are parsed and how the data object begins levels, takes changes from the
 * host and keeps counts. The fixture supplies the data object, the session that names the current
 * level, and a host that records saves, documents and analytics. A test typically changes the
 * data, then compares what the getters return with what reached the host.
 */
#include "support/DataTest.h"

namespace vork {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Empty entries are skipped, and the code is everything after the first dash: "MG" is not taken
// for "G", nor "P-1" for "P". An unknown code, such as the lowercase "p", keeps its number under
// the type None.
TEST(LevelData, ReadsGoalsByTheirWholeCode) {
    using enum GoalType;
    const std::vector<LevelGoal> expected = {{Monster, 2}, {Pink, 12}, {Bomb, 1}, {Diamond, 3}, {None, 5}, {None, 6}};
    EXPECT_EQ(parseGoals("2-G,12-MG,,1-ZH,3-Z,5-p,6-P-1,"), expected);
}

// Empty fields are skipped, so "2--10-9" starts with 2, 10, 9, and "--" gives no monster. Unknown
// codes such as 9 become nullopt or None. The award decides which numbers count: "30C2G-3" yields
// 30, 2 and 3 for BothRoses, while "150C15G" yields just 150 for Xiancao.
TEST(LevelData, ReadsEveryFieldOfAMonster) {
    const std::vector<LevelMonster> expected = {
        {3, 19530, SpriteType::Slime, false, 1, 2, SpriteType::Pink, MonsterAward::BothRoses, 30, 2, 3},
        {1, 38500, SpriteType::Egg, true, 3, 1, std::nullopt, MonsterAward::Xiancao, 150, 0, 0},
        {2, 10, std::nullopt, true, 0, 0, std::nullopt, MonsterAward::None, 0, 0, 0},
    };
    EXPECT_EQ(parseMonsters("3-19530-2-1-2-4-6-30C2G-3,1-38500-3-3-1-0-3-150C15G,--,2--10-9-0-0-9-9"), expected);
}

class Levels : public test::DataTest {
protected:
    void begin(int level) {
        // The level has to be set first, because beginGame() takes it from the session.
        session.updateTempData(TempDataType::CurrentLevel, level);
        data.beginGame();
    }
};

TEST_F(Levels, BeginningALevelReplacesEveryRecord) {
    data.setChineseLevelNameMap({{"lv3", "Ring"}});
    session.updateGameData(TempDataType::CollectedDiamonds, 4);
    begin(3);
    EXPECT_THAT(data.getLevelGoalMap(), ElementsAre(LevelGoal{GoalType::Monster, 2}, LevelGoal{GoalType::Green, 12}));
    EXPECT_EQ(data.getLevelEnemyMap().size(), 2u);
    EXPECT_EQ(data.queryLevelPropFreqData(),
              (LevelPropFreq{.red = 30, .blue = 20, .pink = 20, .green = 30, .zuan = 15}));
    EXPECT_EQ(data.getLevelNormalInfo(LevelDataKey::Name), "Ring");
    EXPECT_EQ(data.getLevelNormalInfo(LevelDataKey::Step), "10");
    EXPECT_EQ(data.getLevelNormalInfo(LevelDataKey::Power), "1");
    EXPECT_EQ(session.number(TempDataType::CollectedDiamonds), 0);

    // Level 121 has no records, so whatever is left of level 3 would show up here.
    begin(121);
    EXPECT_THAT(data.getLevelGoalMap(), IsEmpty());
    EXPECT_THAT(data.getLevelEnemyMap(), IsEmpty());
    EXPECT_EQ(data.queryLevelPropFreqData(), LevelPropFreq());
    EXPECT_EQ(data.levelStepLimit(), 0);
}

TEST_F(Levels, TheHostChangesStepLimitsButNeverToZero) {
    // Copied before the update, so that the comparison below also proves the other levels
    // unchanged.
    StringMap expected = data.getLevelOrginData();
    expected["level_normal1"] = "20,0";
    expected["level_normal4"] = "14,1";
    begin(1);
    // The position in the list is the level: 20 goes to level 1 and 14 to level 4, and the number
    // after the comma in their records stays. "oops" and -3 leave levels 2 and 3 alone.
    data.updateGameStep("20,oops,-3,14");
    EXPECT_THAT(host.saves(), ElementsAre("mapinfo4_1"));
    EXPECT_EQ(host.documents["mapinfo4_1"], expected);
    // The level in play keeps the limit it began with; the new one applies from the next begin().
    EXPECT_EQ(data.levelStepLimit(), 15);
    begin(1);
    EXPECT_EQ(data.levelStepLimit(), 20);
}

TEST_F(Levels, WinsAndFailuresAreSavedAndReported) {
    data.updateLevelFailCount(5, 1);
    data.updateLevelFailCount(5, 1);
    // Two failures do not end the first play of a level; the win below does.
    EXPECT_TRUE(data.checkFirstPlayTheLevel(5));
    // Drops the saves made for the failures, so that the list below belongs to the win alone.
    host.forgetCalls();
    data.updateLevelWinCount(5, 1);
    EXPECT_FALSE(data.checkFirstPlayTheLevel(5));
    EXPECT_THAT(host.saves(), ElementsAre("levelCount", "levelCount"));
    EXPECT_THAT(host.documents["levelCount"],
                testing::IsSupersetOf(StringMap{{"Level_Win_5", "1"}, {"Level_Fail_5", "2"}}));
    const StringMap parameters = {{"uid", "0"}, {"count", "1"}, {"Level_5", "1"}, {"Level_count", "Level_5_1"}};
    EXPECT_THAT(host.analytics, ElementsAre(ElementsAre("event", "Pass_Level_Count", toText(parameters))));
}

TEST_F(Levels, CountsThatWereNeverLoadedAreNotSavedOver) {
    data.setLevelWinCountMap({});
    // With an empty map there is nothing to add to: the win is neither saved nor remembered.
    data.updateLevelWinCount(5, 1);
    EXPECT_THAT(host.saves(), IsEmpty());
    EXPECT_TRUE(data.checkFirstPlayTheLevel(5));
}

TEST_F(Levels, DifficultyListsChangeOnlyForTheirOwnLevels) {
    const std::vector<int> weights = data.queryTheLevelDiffWeight();
    // An assertion that stops the test, since the lines after it index into the list.
    ASSERT_EQ(weights.size(), 81u);
    EXPECT_EQ(weights[14], 0);
    EXPECT_EQ(weights[15], 40);

    // The text is read as 5, 0, 5: the empty entry vanishes and "x" counts as 0. Level 3 then
    // replaces the third entry with 3 - 10 = -7, while levels 0 and 4 lie outside the list and
    // change nothing.
    data.updateUserData(UserDataKey::FmissionSkill, "5,,x,5");
    for (const int level : {0, 3, 4})
        data.updateTheLevelDiffSkill(level, level - 10);
    EXPECT_EQ(data.getUserData(UserDataKey::FmissionSkill), "5,0,-7");
}

} // namespace
} // namespace vork
