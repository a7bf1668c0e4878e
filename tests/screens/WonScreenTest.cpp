/*
 * Wins levels in a running game and checks what the win screen reports, saves and pays out. A
 * typical case starts a level with play, puts spoils in hand with pickUp, calls declareWin and
 * then compares the purse, the saved values and the text on screen. Where a chest is offered, the
 * payout hangs on it: declineChest has to run before the purse moves. The waits between the steps
 * decide which stage of the flying spoils a check sees, so changing one can change what its test
 * proves.
 */
#include "screens/ResultFixture.h"
#include "shell/LayerManager.h"

#include <climits>
#include <set>

namespace vork {
namespace {

using drive::Call;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class WonScreen : public test::ResultTest {
protected:
    /// Opens the screen as the level does once it is won.
    void declareWin() {
        PassManager& level = PassManager::getInstance();
        // The level is given up first, so a case reaches the win layer without solving the board.
        // The layer is then opened on the level's own game layer.
        level.giveUp();
        LayerManager::getInstance().replaceLayer(level.gameLayer(), LayerType::GameWin);
    }

    // Waits for the chest popup, gives it one more second, taps its close button and waits until
    // it has gone. Call it after declareWin, on a level that offers a chest. A failing ASSERT here
    // ends this helper but not the test that called it.
    void declineChest() {
        await(LayerType::AwardChest);
        game->wait(1);
        game->tap("close");
        ASSERT_TRUE(game->waitUntil([&] { return !game->isOpen(LayerType::AwardChest); }));
    }
};

TEST_F(WonScreen, TheFirstWinIsReportedAndSavedAndLeadsStraightBackToTheHall) {
    const Call firstPass{"event", "First_Level_1", "pass"};
    play(1);
    ASSERT_EQ(drive::autoplay(*game), drive::LevelOutcome::Won);
    // Read from the level just finished, so that rest_step in the summary is compared with the
    // steps really left.
    const std::string steps = std::to_string(stepsLeft());

    // Taking the calls also empties the list, which the last check of this test relies on: it must
    // see the calls of the second win alone.
    const auto calls = game->takeCalls();
    EXPECT_THAT(calls, AllOf(Contains(Call{"levelComplete", "Level_1"}), Contains(firstPass), Contains(Call{"async"})));
    const std::string summary = summaryIn(calls);
    EXPECT_THAT(summary, AllOf(says("mission=1"), says("rest=0"), says("goal=0"), says("rest_step=" + steps)));
    // Counts the fields by their equals signs, so a field added to or dropped from the summary
    // fails here even if the four checked above are right.
    EXPECT_EQ(std::ranges::count(summary, '='), 19);
    EXPECT_EQ(savedValue("passLevel"), "2");
    EXPECT_FALSE(data().checkFirstPlayTheLevel(1));
    EXPECT_EQ(game->text("level_name"), data().queryLevelName(1));
    EXPECT_TRUE(game->isShown("first_level_tip"));
    EXPECT_FALSE(game->isShown("item_two_num"));

    game->tap("back");
    game->step();
    EXPECT_EQ(game->scene(), SceneType::Hall);

    // Wins level 1 a second time. The first-pass event was due once and must now be absent.
    enter(1);
    ASSERT_EQ(drive::autoplay(*game), drive::LevelOutcome::Won);
    EXPECT_THAT(game->takeCalls(), Not(Contains(firstPass)));
}

TEST_F(WonScreen, ReplayingAnOldLevelKeepsTheProgressAndPreparesTheOneAfterIt) {
    play(2, {{"passLevel", "12"}});
    declareWin();
    EXPECT_EQ(savedValue("passLevel"), "12");
    // Progress stands at 12 while level 2 is replayed, so the win leads to level 2 + 1 = 3 and
    // leaves passLevel at 12.
    EXPECT_EQ(session().currentLevel(), 3);
    EXPECT_EQ(data().levelStepLimit(), 10);
    EXPECT_EQ(number("limit_count_level"), 1);
    EXPECT_EQ(session().number(TempDataType::GiftWinCount), 1);
}

// Picks up the same 3, 12 and 2 in each case and varies just the level number. Level 6 pays
// diamonds alone, 7 to 21 add the second currency and 22 adds the third, so both edges of the
// middle band are covered.
TEST_F(WonScreen, SpoilsWaitForTheChestAndAreCreditedByTheLevelsBand) {
    struct Case {
        int level;
        std::array<int, 3> purse;
    };
    for (const Case& band : {Case{6, {13, 0, 0}}, {7, {13, 12, 0}}, {21, {13, 12, 0}}, {22, {13, 12, 2}}}) {
        SCOPED_TRACE(band.level);
        play(5, {{"diamond", "10"}, {"xiancao", "0"}, {"xianguo", "0"}});
        // Level 5 is what gets loaded; the current level is overwritten before the win, so the
        // payout is judged by this number and not by the board.
        session().updateTempData(TempDataType::CurrentLevel, band.level);
        data().setNumber(UserDataKey::Power, 2);
        pickUp(3, 12, 2);
        declareWin();
        EXPECT_EQ(game->isShown("item_three_num"), band.purse[1] > 0);
        EXPECT_EQ(game->isShown("item_four_num"), band.purse[2] > 0);
        if (band.level == 7) {
            EXPECT_FLOAT_EQ(game->node("item_three_bg").worldPosition().x, 240);
        }

        // Six seconds pass with the chest still open, and the purse must not have moved from 10,
        // 0, 0.
        game->wait(6);
        EXPECT_THAT(purse(), ElementsAre(10, 0, 0));
        declineChest();
        EXPECT_FALSE(game->canTap("back"));
        game->wait(5);
        EXPECT_TRUE(game->canTap("back"));
        // Diamonds end at 10 + 3 = 13 in each band. At level 6 the 12 and 2 picked up are not
        // credited, and their counters read 0.
        EXPECT_EQ(purse(), band.purse);
        EXPECT_EQ(game->text("power_num"), "3/5");
        EXPECT_EQ(game->text("diamond_num_0"), "13");
        EXPECT_EQ(game->text("xiancao_num"), std::to_string(band.purse[1]));
        EXPECT_EQ(game->text("xianguo_num"), std::to_string(band.purse[2]));
    }
}

// The purse already holds INT_MAX, so adding the 3 diamonds or the 12 picked up would overflow an
// int. Level 10 lies in the band that pays both of these currencies.
TEST_F(WonScreen, ACounterRollsNoFurtherThanTheLargestAmountThePurseHolds) {
    const std::string full = std::to_string(INT_MAX);
    play(10, {{"diamond", full}, {"xiancao", full}, {"xianguo", "0"}});
    pickUp(3, 12, 0);
    std::set<std::string> shown;
    declareWin();
    // Both counters feed one set on each frame. A single element at the end proves that neither
    // showed another value, even for one frame.
    game->watchEachFrame([&] { shown.insert({game->text("diamond_num_0"), game->text("xiancao_num")}); });
    declineChest();
    // The spoils land once the chest has been dealt with.
    game->wait(8);
    // The watcher refers to the local set, so it is removed before the set goes out of scope.
    game->watchEachFrame({});
    EXPECT_THAT(shown, ElementsAre(full));
    EXPECT_THAT(purse(), ElementsAre(INT_MAX, INT_MAX, 0));
}

TEST_F(WonScreen, LeavingInMidFlightCreditsEverythingExactlyOnce) {
    // Leaves as soon as the button works, part way through and after the spoils have had time to
    // land. The purse must come to the same 13, 12, 0 each time.
    for (const double patience : {0.0, 1.6, 5.0}) {
        SCOPED_TRACE(patience);
        play(10, {{"diamond", "10"}, {"xiancao", "0"}, {"xianguo", "0"}});
        data().setNumber(UserDataKey::Power, 2);
        pickUp(3, 12, 0);
        declareWin();
        declineChest();
        ASSERT_TRUE(game->waitUntil([&] { return game->canTap("back"); }));
        game->wait(patience);
        game->tap("back");
        // Keeps the game running after leaving, so that a credit arriving late would show up as a
        // second payment.
        game->wait(5);
        EXPECT_EQ(game->scene(), SceneType::Hall);
        EXPECT_THAT(purse(), ElementsAre(13, 12, 0));
        EXPECT_EQ(number("power"), 3);
    }
}

TEST_F(WonScreen, TheWinBeforeAPropsLevelBringsOneOfIt) {
    const std::vector<std::string> props = {"refresh", "clear", "change", "skill"};
    // Maps the level won to the prop it brings. Level 8 has a gift name that matches no prop, so
    // all four differences must be 0 there.
    const std::map<int, std::string> gifts = {{6, "refresh"}, {7, "clear"}, {8, ""}, {11, "change"}, {13, "skill"}};
    for (const auto& [level, gift] : gifts) {
        SCOPED_TRACE(level);
        play(level);
        // A copy taken before the win; the gift is measured as the difference from it, whatever
        // stock the player starts with.
        const StringMap before = data().getUserOrginData();
        declareWin();
        declineChest();
        for (const std::string& prop : props) {
            const std::string stock = "prop_" + prop + "_num";
            // The comparison yields 1 for the gift and 0 for the other props, so this checks the
            // gift and the absence of extras at once.
            EXPECT_EQ(number(stock) - toInt(textOf(before, stock)), prop == gift) << prop;
            EXPECT_EQ(number("free_prop_" + prop), prop == gift) << prop;
        }
    }
}

TEST_F(WonScreen, BeforeTheChestsBeginTheSpoilsFlyAtOnceAndTheHeaderOpensTheShops) {
    play(2, {{"diamond", "10"}});
    pickUp(3, 0, 0);
    declareWin();
    std::vector<std::string> shown = {"10"};
    // Records a value only when it differs from the last one, which keeps the order. A jump from
    // 10 to 12 or a step back would both fail the check below.
    for (int frame = 0; frame < 280; ++frame, game->step())
        if (game->text("diamond_num_0") != shown.back())
            shown.push_back(game->text("diamond_num_0"));
    EXPECT_THAT(shown, ElementsAre("10", "11", "12", "13"));
    EXPECT_FALSE(game->isShown("time_update"));

    game->tap("diamond_item_bg");
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::GameWin, LayerType::DiamondShop));
    EXPECT_EQ(session().getCurrentPaySource(), PaySourceType::Hall);
}

} // namespace
} // namespace vork
