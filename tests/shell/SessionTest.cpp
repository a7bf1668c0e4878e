/*
 * Checks the session's numbered slots, the skill lookups and the small helpers for random draws,
 * geometry, time and analytics. The tests write through the singletons that the fixture hands out
 * and read back through the same ones, so a case can depend on what an earlier one left behind.
 * The recording host plays the platform: it supplies the clock and prepared answers, and collects
 * the analytics calls for comparison.
 */
#include "ShellFixture.h"
#include "shell/AnalyseDataManager.h"
#include "shell/CommanUtil.h"
#include "shell/Random.h"

#include <cstdlib>

namespace vork::test {
namespace {

using Session = ShellFixture;

TEST_F(Session, StartsWithItsInitialValues) {
    // Slots are given by raw number, so renumbering TempDataType breaks this table even where the
    // names still match. Slot 27 starts as an empty Value, which is different from 0 or "".
    const std::pair<int, Value> expected[] = {{1, 1},    {2, false}, {11, 0},   {16, 29},   {17, 60}, {27, {}},
                                              {39, 105}, {44, "0"},  {54, 101}, {56, true}, {58, 3},  {81, false}};
    for (const auto& [slot, value] : expected)
        EXPECT_EQ(session().getTempData(TempDataType{slot}), value) << slot;
}

TEST_F(Session, ConvertsWhatIsWrittenToTheSlotsKindOrRefusesIt) {
    // Rows hold slot, written value and value read, and run in order on one session. Slot 1 goes
    // 7, 1, 0: the text "x" reads as 0, not as the 1 left by the row before. Slots 16 and 17
    // refuse the write and keep their initial 29 and 60, while 50, 82 and -1 read back as an empty
    // Value.
    const std::tuple<int, Value, Value> cases[] = {
        {1, "7", 7}, {1, true, 1}, {1, "x", 0},       {56, 0, false}, {44, 12, "12"}, {27, "gate", "gate"}, {16, 5, 29},
        {17, 5, 60}, {18, 5, 0},   {49, true, false}, {50, 5, {}},    {82, 5, {}},    {-1, 5, {}}};
    for (const auto& [slot, written, read] : cases) {
        session().updateTempData(TempDataType{slot}, written);
        EXPECT_EQ(session().getTempData(TempDataType{slot}), read) << slot;
    }
}

TEST_F(Session, CountsWhatALevelCollectsUntilTheNextOne) {
    // updateGameData adds to the slot instead of replacing it, so 1 and then 2 give 3.
    session().updateGameData(TempDataType::CollectedDiamonds, 1);
    session().updateGameData(TempDataType::CollectedDiamonds, 2);
    // This slot does not take part in the counting: it still reads 0 after the call.
    session().updateGameData(TempDataType::StepsLeftAtEnd, 1);
    session().updateTempData(TempDataType::FailReason, FailReason::GaveUp);
    session().updateTempData(TempDataType::GameFailOpen, true);
    EXPECT_EQ(session().number(TempDataType::CollectedDiamonds), 3);
    EXPECT_EQ(session().number(TempDataType::StepsLeftAtEnd), 0);

    // The reset covers the fail reason and the open flag as well as the counts; otherwise the next
    // level would start with the last one's outcome.
    session().clearCollectInfo();
    EXPECT_EQ(session().number(TempDataType::CollectedDiamonds), 0);
    EXPECT_EQ(session().choice<FailReason>(TempDataType::FailReason), FailReason::None);
    EXPECT_FALSE(session().flag(TempDataType::GameFailOpen));
}

TEST_F(Session, KnowsTheAreasAndPicturesOfTheSkills) {
    using enum RoleColorType;
    // Columns are colour, skill, degree and expected area. Inputs out of range still get an
    // answer: skill 7 and degree -3 yield an area, and an unknown colour yields 0.
    const std::tuple<RoleColorType, int, int, int> areas[] = {
        {Green, 1, 4, 5},    {Green, 1, 5, 7}, {Green, 2, 20, 24}, {Green, 3, 9, 8},
        {Purple, 2, 10, 12}, {Red, 7, 19, 20}, {Blue, 1, -3, 5},   {RoleColorType{99}, 1, 1, 0}};
    for (const auto& [color, skill, degree, area] : areas)
        EXPECT_EQ(session().querySkillAreaNum(color, skill, degree), area) << skill << " at " << degree;

    EXPECT_EQ(session().queryRoleTypeSkillIcon(Purple, 1), "pink_around_normal.png");
    EXPECT_EQ(session().queryRolePinImg(Blue, 3, 2), "blue_three_degree2_ok.png");
    // Degree 0 gives the degree5 picture, whereas a skill number of 4 gives an empty name.
    EXPECT_EQ(session().queryRolePinImg(Green, 1, 0), "green_one_degree5_ok.png");
    EXPECT_EQ(session().queryRolePinImg(Green, 4, 1), "");
    // queryRoleImg takes no degree, so it depends on the player's stored one; 12 leads to the
    // degree3 picture.
    data().setNumber(UserDataKey::RoleTwoSkillTwoDegree, 12);
    EXPECT_EQ(session().queryRoleImg(Yellow, 2), "yellow_two_degree3_ok.png");
}

TEST_F(Session, DescribesSkillsEvenFromAFaultyText) {
    // The texts act as templates with the area and the colour name filled in. The second has
    // placeholders that cannot be filled, and they must stay in the result as plain characters;
    // handing such a text to printf would read arguments that do not exist.
    data().setChineseMap({{"boom_change_desc", "Turns %d pieces %s"},
                          {"boom_shu_desc", "Clears %d %s %n"},
                          {"red", "red"},
                          {"blue_three_name", "Tide"}});
    EXPECT_EQ(session().queryRoleSkillDesc(RoleColorType::Red, 3, 10), "Turns 16 pieces red");
    EXPECT_EQ(session().queryRoleSkillDesc(RoleColorType::Blue, 1, 20), "Clears 13 %s %n");
    EXPECT_EQ(session().queryRoleName(RoleColorType::Blue, 7), "Tide");
    EXPECT_EQ(session().queryRoleName(RoleColorType{99}, 1), "");
}

using Utilities = ShellFixture;

TEST_F(Utilities, DrawsTheSystemSequenceOfAChosenSeedWhateverTheClockSays) {
    // With no seed chosen yet, the clock's value becomes the seed, so the first draw equals that
    // of lrand48 after the same srand48.
    Random::getInstance().seedFromClock(host.now);
    srand48(host.now);
    EXPECT_EQ(Random::getInstance().next(), lrand48());

    Random::getInstance().seed(42);
    // Must have no effect, because a seed chosen explicitly wins over the clock.
    Random::getInstance().seedFromClock(host.now);
    srand48(42);
    // Both bounds can be drawn: -3 to 9 is 13 values, so remainder 0 gives -3 and 12 gives 9.
    // Random needs a state of its own, since sharing lrand48's would put the two sides out of
    // step.
    for (int draw = 0; draw < 100; ++draw)
        ASSERT_EQ(CommanUtil::getRandom(-3, 9), lrand48() % 13 - 3);
}

TEST_F(Utilities, MeasureAndCompare) {
    GameConfig::getInstance().setSPWidth(60);
    GameConfig::getInstance().setSPHeight(64);
    // One step here is half a cell, 30 by 32, while getPosByRelative moves by whole cells: 100 -
    // 60 = 40 and 200 + 2 * 64 = 328.
    EXPECT_EQ(CommanUtil::getBlockPosByRelative({100, 200}, 1, -1), (Vec2{130, 168}));
    EXPECT_EQ(CommanUtil::getPosByRelative({100, 200}, -1, 2), (Vec2{40, 328}));
    // Values less than 6 apart count as equal: 5.99 passes and a difference of exactly 6 does not.
    EXPECT_TRUE(CommanUtil::isEqual(0, 5.99f));
    EXPECT_FALSE(CommanUtil::isEqual(4, 10));
    for (const auto& [type, index] : {std::pair{26, 26}, {27, -1}, {43, 29}, {59, 59}, {60, -1}, {99, 99}, {100, -1}})
        EXPECT_EQ(CommanUtil::toIntBySpriteType(static_cast<SpriteType>(type)), index);
}

TEST_F(Utilities, TellTheTimeByTheHostsClock) {
    // The host answers in milliseconds. The text form drops the last 123 of them, while
    // getCurrentTime keeps them. Months count from 1, unlike tm_mon.
    host.answers[HostMethod::GetCurrentTimestamp] = "1700000000123";
    EXPECT_EQ(CommanUtil::get_date_now(TimerType::Year), Value(2023));
    EXPECT_EQ(CommanUtil::get_date_now(TimerType::Month), Value(11));
    EXPECT_EQ(CommanUtil::get_date_now(TimerType::UnixMillisecondsText), Value("1700000000000"));
    EXPECT_EQ(CommanUtil::getCurrentTime(), 1'700'000'000'123);
    EXPECT_EQ(CommanUtil::toTimestamp("12345"), 0);
}

TEST_F(Utilities, AnalyticsAddTheirFixedParts) {
    // The dialog event takes its uid from the player's data, so the id has to be stored before the
    // report.
    data().updateUserData(UserDataKey::Id, "77");
    AnalyseDataManager::failTask(12, "PAUSE_GIVE_UP");
    AnalyseDataManager::paymentSuccessByRmb("order", 6.5, "card");
    AnalyseDataManager::reportPowerDialogEvent("Power_Cancel", "SUCCESS");
    EXPECT_THAT(host.analytics,
                ElementsAre(Call{"levelFail", "Level_12", "PAUSE_GIVE_UP"},
                            Call{"payment", "order", "", "6.5", "CNY", "card"},
                            Call{"event", "Power_Dialog", "{operation=Power_Cancel, result=SUCCESS, uid=77}"}));
}

} // namespace
} // namespace vork::test
