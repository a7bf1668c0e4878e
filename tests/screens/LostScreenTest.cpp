/*
 * Loses levels in several ways and follows what comes after: the offer of more steps, the list of
 * goals, the lost screen and the retry. Levels are lost by giving up, by refusing steps or by a
 * board on which no chain is left, and the helpers prepare the last two by changing the level's
 * data before entering it. The checks then compare the screen with the reported calls, the stored
 * values and the steps left.
 */
#include "board/SpriteManager.h"
#include "screens/ResultFixture.h"
#include "screens/result/GoalsLeftDialog.h"

namespace vork {
namespace {

using drive::Call;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class LostScreen : public test::ResultTest {
protected:
    // The limit of one step takes effect when the level is entered, so the data is changed first.
    // The wait gives the offer time to open before a test taps it.
    void runOutOfSteps(int level) {
        data().updateLevelNormal(level, 1);
        enter(level);
        ASSERT_EQ(drive::autoplay(*game), drive::LevelOutcome::OutOfSteps);
        game->wait(1);
    }

    /// Leaves three free pieces among thick slime, and links them. The monster then slimes one of the three that fall
    /// in, and no shuffle can make a chain of the other two.
    void playTheBoardDead(int steps) {
        constexpr int kLevel = 7;
        // Starts the player and the game, so that there is level data to change. The level is
        // entered a second time below, now with the new goals and the new number of steps.
        play(kLevel);
        StringMap table = data().getLevelOrginData();
        table[levelGoalsKey(kLevel)] = "1-G,15-D";
        table[levelGuaiKey(kLevel)] = "1-90000-2-1-3-0-0-0-3";
        table[levelNormalKey(kLevel)] = std::to_string(steps) + ",1";
        data().setLevelOrginData(table);
        enter(kLevel);

        const Cells chain{{4, 0}, {5, 0}, {6, 0}};
        for (const Cell cell : kInnerCells) {
            // Cells without a piece, or with something other than a normal piece, keep what they
            // hold. All the others turn red, but only those without slime can be linked, which
            // leaves just the chain.
            GBaseSprite* piece = SpriteManager::getInstance().getSPByIndex(cell);
            if (!piece || !piece->isBullet())
                continue;
            piece->setType(SpriteType::Red);
            piece->coverLife = std::ranges::count(chain, cell) > 0 ? 0 : 9;
        }
        // Uses up one step: 20 become 19, and a single step becomes none.
        game->chain(chain);
    }
};

TEST_F(LostScreen, RefusingToGoOnLosesAndARetryCostsTheLevelsEnergy) {
    play(5);
    runOutOfSteps(5);
    game->tap("close");
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::GameFail));
    EXPECT_THAT(summaryIn(game->takeCalls()), AllOf(says("rest=1"), says("step=0"), says("rest_step=0")));
    EXPECT_EQ(textOf(data().getLevelWinCountMap(), "Level_Fail_5"), "1");
    EXPECT_EQ(number("limit_count_level"), 1);
    EXPECT_EQ(game->text("fail_tip1"), data().getChineseTip(10));
    EXPECT_EQ(game->text("need_power"), "1");

    // Without energy the retry opens the shop above the lost screen and starts nothing. With one
    // unit, the same button spends it and begins the level.
    data().setNumber(UserDataKey::Power, 0);
    game->tap("next_level");
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::GameFail, LayerType::PowerShop));
    EXPECT_EQ(session().getCurrentPaySource(), PaySourceType::GameFail);
    game->wait(0.5);
    game->tap("close");

    data().setNumber(UserDataKey::Power, 1);
    game->takeCalls();
    game->tap("next_level");
    EXPECT_THAT(game->takeCalls(), AllOf(Contains(Call{"levelBegin", "Level_5"}),
                                         Contains(Call{"coinLost", "Game", "FenZi_Power", "1", "0"})));
    EXPECT_EQ(number("power"), 0);
    // The retry reads the changed level data again, hence one step and not the level's usual
    // number.
    EXPECT_EQ(stepsLeft(), 1);
    drive::waitForTurn(*game);
    game->back();
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::Pause));
}

// A purse of 10 diamonds and a pick-up of 3 diamonds, 12 red roses and 2 white ones meet four
// levels. Level 1 credits nothing, level 4 the diamonds, level 15 the red roses as well, and level
// 22 all three.
TEST_F(LostScreen, PickUpsAreCreditedAtOnceByTheLevelsBandAndSavedOnLeaving) {
    struct Case {
        int level;
        std::array<int, 3> purse;
    };
    for (const Case& band : {Case{1, {10, 0, 0}}, {4, {13, 0, 0}}, {15, {13, 12, 0}}, {22, {13, 12, 2}}}) {
        SCOPED_TRACE(band.level);
        play(5, {{"diamond", "10"}, {"xiancao", "0"}, {"xianguo", "0"}});
        // Only the session's level changes. The board in play is still that of level 5, which
        // spares the test from reaching each band.
        session().updateTempData(TempDataType::CurrentLevel, band.level);
        pickUp(3, 12, 2);
        giveUp();
        // The purse is already credited here, while the label still shows the old 10 and rolls up
        // to the new number later.
        EXPECT_EQ(purse(), band.purse);
        EXPECT_EQ(game->isShown("item_two_num"), band.purse[1] > 0);
        EXPECT_EQ(game->text("diamond_num_0"), "10");

        // Before the header's own refresh begins, so these are the rolled numbers.
        game->wait(4.5);
        EXPECT_EQ(game->text("diamond_num_0"), std::to_string(band.purse[0]));
        EXPECT_EQ(game->text("xiancao_num"), std::to_string(band.purse[1]));
        EXPECT_EQ(game->text("xianguo_num"), std::to_string(band.purse[2]));

        game->tap("back");
        game->step();
        EXPECT_EQ(game->scene(), SceneType::Hall);
        EXPECT_EQ(savedValue("diamond"), std::to_string(band.purse[0]));
    }
}

// Two losses are retried at once, and nothing may pop up over the new attempt during three seconds
// of play. The third lost screen is left standing for two seconds, and there the bag appears.
TEST_F(LostScreen, AQuickRetryDropsTheOfferThatWasDue) {
    play(5);
    for (int loss = 1; loss <= 2; ++loss) {
        giveUp();
        game->tap("next_level");
        drive::waitForTurn(*game);
        game->wait(3);
        EXPECT_THAT(game->popups(), IsEmpty());
    }
    giveUp();
    game->wait(2);
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::GameFail, LayerType::NewPlayerBag));
}

TEST_F(LostScreen, TheRoleButtonCountsTheChosenSkillsThatCanBeUpgraded) {
    play(7);
    giveUp();
    EXPECT_FALSE(game->isShown("roleBtn"));

    play(8, {{"diamond", "0"}, {"xiancao", "0"}, {"xianguo", "0"}});
    giveUp();
    EXPECT_TRUE(game->canTap("roleBtn"));
    EXPECT_FALSE(game->isShown("roleBtn/dot"));
    // The lost screen stays open while the roses arrive, so the dot shows that the button keeps
    // itself up to date.
    data().add(UserDataKey::Xiancao, 5000);
    game->wait(1.1);
    EXPECT_TRUE(game->isShown("roleBtn/dot"));
    EXPECT_EQ(game->text("roleBtn/num"), "1");
}

TEST_F(LostScreen, ADeadBoardListsTheGoalsAndItsLostScreenCanRetry) {
    playTheBoardDead(20);
    await(LayerType::GameFailStep);
    game->wait(0.6);
    // With 19 steps left, it is the dead board that ended play and not a lack of steps.
    EXPECT_EQ(stepsLeft(), 19);
    EXPECT_EQ(game->text("fs_title"), data().getChineseWord(ChineseKey::LinkOutTitle));
    EXPECT_EQ(game->picture("item_one"), "goal_monster.png");
    EXPECT_EQ(game->text("item_two_num"), "15");
    for (const char* hidden : {"item_one_stat", "item_three", "item_three_num", "item_three_stat", "fs_ok", "close"})
        EXPECT_FALSE(game->isShown(hidden)) << hidden;

    game->tap("fs_close");
    const auto calls = game->takeCalls();
    EXPECT_THAT(calls, Contains(Call{"levelFail", "Level_7", "GAME_FAIL"}));
    EXPECT_THAT(summaryIn(calls), AllOf(says("rest=3"), says("goal=1,15")));
    // A dead board leaves this count at 0, whereas refusing the offer of steps raises it to 1.
    EXPECT_EQ(number("limit_count_level"), 0);

    // This lost screen lies on the scene, not on the game layer.
    game->tap("next_level");
    EXPECT_FALSE(game->isOpen(LayerType::GameFail));
    drive::waitForTurn(*game);
    EXPECT_TRUE(drive::playMove(*game));
}

TEST_F(LostScreen, StepsAddedToADeadBoardLeadToTheNotice) {
    playTheBoardDead(1);
    await(LayerType::GoonBag);
    game->wait(3);
    // A lost level's monster holds its fire, so the piece that it would have taken is slimed here.
    SpriteManager::getInstance().getSPByIndex({5, 0})->coverLife = 9;
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::GoonBag));

    game->tap("assure_btn");
    await(LayerType::GameFailStep);
    // The five bought steps are all still there, since the dead board allows no move to spend them
    // on.
    EXPECT_EQ(stepsLeft(), 5);
}

TEST_F(LostScreen, GrantedStepsCloseTheListOfGoalsAndPlayGoesOn) {
    play(5);
    runOutOfSteps(5);
    PassManager& level = PassManager::getInstance();
    // Takes the offer away without tapping it, because its buttons would either grant the steps or
    // lose the level. The offer must be open by now, which running out of steps has seen to.
    level.gameLayer()->childByTag(static_cast<int>(LayerType::GoonBag))->removeFromParent();
    // The reference keeps the dialog alive after its removal, so that its parent can be checked.
    const Ref<FailStepLayer> dialog = BaseLayer::create<FailStepLayer>();
    level.gameLayer()->addChild(dialog);
    session().updateTempData(TempDataType::OutOfStepsOpen, true);
    EXPECT_FALSE(game->isShown("goal_icon1"));
    EXPECT_TRUE(game->isShown("goal_icon2"));

    PayManager::getInstance().takeOffer(dialog, SourceLayer::OutOfSteps, Goods::FiveSteps);
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(stepsLeft(), 5);
    drive::waitForTurn(*game);
    giveUp();
    EXPECT_THAT(summaryIn(game->takeCalls()), says("setups=1"));
}

} // namespace
} // namespace vork
