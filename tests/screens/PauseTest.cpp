/*
 * Opens the pause dialog at quiet and at awkward moments, and checks that each way out of it
 * leaves the level in one clear state. Continuing must return to play, while restarting and giving
 * up must report the attempt exactly once, even if an attack is running or the level is decided
 * beneath the dialog. The tip screen that comes before a level is tested here too.
 */
#include "screens/ResultFixture.h"
#include "shell/GameConfig.h"

namespace vork {
namespace {

using drive::Call;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Pause = test::ResultTest;

TEST_F(Pause, BothWaysOfContinuingReturnToPlay) {
    play(5);
    for (const char* button : {"pause_close", "closeButton"}) {
        pause();
        // The back key opens this dialog but neither closes it nor stacks a second one on top.
        game->back();
        EXPECT_THAT(game->popups(), ElementsAre(LayerType::Pause));
        game->tap(button);
        EXPECT_THAT(game->popups(), IsEmpty());
    }
    EXPECT_TRUE(drive::playMove(*game));
}

TEST_F(Pause, TheMenuKeyPausesAsTheBackKeyDoes) {
    play(5);
    game->menu();
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::Pause));
    EXPECT_TRUE(GameConfig::getInstance().isPause);
    game->menu();
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::Pause));
    game->tap("pause_close");
    EXPECT_TRUE(drive::playMove(*game));
}

// Level 5 has 17 steps, so one move leaves the 16 that the summary reports. The new attempt is
// back at 17, with no diamonds collected.
TEST_F(Pause, ARestartNeedsTheLevelsEnergyAndReportsTheAbandonedAttempt) {
    play(5);
    drive::playMove(*game);
    drive::waitForTurn(*game);
    pickUp(3, 0, 0);
    pause();

    data().setNumber(UserDataKey::Power, 0);
    game->tap("pause_rebegin");
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::Pause, LayerType::PowerShop));
    EXPECT_EQ(session().getCurrentPaySource(), PaySourceType::Pause);
    // Being sent to the shop does not abandon the attempt, so nothing may be reported yet.
    EXPECT_THAT(takeCallsTo("submitSummaryInfo"), IsEmpty());
    game->wait(0.5);
    game->tap("close");

    data().setNumber(UserDataKey::Power, 1);
    game->tap("pause_rebegin");
    const auto calls = game->takeCalls();
    EXPECT_THAT(summaryIn(calls), AllOf(says("rest=2"), says("step=16"), says("diamond=3")));
    EXPECT_THAT(
        calls, AllOf(Contains(Call{"levelFail", "Level_5", "PAUSE_REBEGIN"}), Contains(Call{"levelBegin", "Level_5"})));
    EXPECT_EQ(number("power"), 0);
    EXPECT_EQ(stepsLeft(), 17);
    EXPECT_EQ(session().number(TempDataType::CollectedDiamonds), 0);
    EXPECT_FALSE(game->isOpen(LayerType::Pause));
}

TEST_F(Pause, GivingUpInTheMiddleOfAnAttackLosesOnce) {
    play(1);
    ASSERT_TRUE(drive::playMove(*game));
    game->back();
    game->tap("pause_giveup");
    // Long enough for the running attack to end beneath the lost screen. If it decided the level
    // again, there would be a second summary, and the helper that reads the summary accepts only
    // one.
    game->wait(8);
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::GameFail));
    const auto calls = game->takeCalls();
    EXPECT_THAT(summaryIn(calls), says("rest=2"));
    EXPECT_THAT(calls, AllOf(Contains(Call{"levelFail", "Level_1", "PAUSE_GIVE_UP"}),
                             Contains(Call{"event", "First_Level_1", "give_up"}),
                             Not(Contains(Call{"event", "First_Level_1", "fail"}))));
}

TEST_F(Pause, ALevelThatIsWonBeneathTheDialogCannotBeRestartedOrGivenUp) {
    for (const char* button : {"pause_rebegin", "pause_giveup"}) {
        SCOPED_TRACE(button);
        play(1);
        while (!PassManager::getInstance().isDecided()) {
            ASSERT_TRUE(drive::playMove(*game));
            pause();
            // Lets the attack finish while the dialog is open, so that the winning move is decided
            // beneath it. Until then the dialog is closed and play goes on; once the level is won,
            // the tested button is tapped and must change nothing.
            game->wait(3);
            game->tap(PassManager::getInstance().isDecided() ? button : "pause_close");
        }
        game->wait(5);
        EXPECT_THAT(game->popups(), ElementsAre(LayerType::GameWin));
        EXPECT_THAT(summaryIn(game->takeCalls()), says("rest=0"));
    }
}

TEST_F(Pause, ALevelThatIsLostBeneathTheDialogIsRetriedWithoutIt) {
    play(5);
    data().updateLevelNormal(5, 1);
    // Enters the level again, because the single step applies only to an attempt begun after the
    // change.
    enter(5);
    ASSERT_TRUE(drive::playMove(*game));
    pause();
    // The offer opens although the dialog is still there. Refusing it loses the level, and the
    // retry then has to clear away the old dialog too.
    await(LayerType::GoonBag);
    ASSERT_TRUE(game->isOpen(LayerType::Pause));
    game->wait(1);
    game->tap("close");
    game->tap("next_level");
    EXPECT_FALSE(game->isOpen(LayerType::Pause));
    drive::waitForTurn(*game);
    pause();
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::Pause));
}

TEST_F(Pause, TheSwitchesAreStoredAndTheMusicComesBackAsTheLevelsTune) {
    play(5);
    pause();
    game->tap("pause_music");
    game->tap("pause_sound");
    EXPECT_EQ(game->value("music_switcher"), "0");
    EXPECT_EQ(game->value("sound_switcher"), "0");
    game->takeCalls();
    game->tap("pause_close");
    EXPECT_THAT(takeCallsTo("playEffect"), IsEmpty());

    pause();
    EXPECT_TRUE(game->isShown("pause_music/no"));
    game->tap("pause_music");
    // The outer matcher looks for a call and the inner one for the tune among that call's words,
    // so the name of the call does not matter.
    EXPECT_THAT(game->takeCalls(), Contains(Contains("sound/bg2.mp3")));
    EXPECT_FALSE(game->isShown("pause_music/no"));
    EXPECT_TRUE(game->isShown("pause_sound/no"));
    EXPECT_EQ(game->value("music_switcher"), "1");
}

using TipScreen = test::ResultTest;

TEST_F(TipScreen, ShowsTheLevelsTipAndATapStartsTheLevel) {
    start({{"passLevel", "4"}});
    // The screen is opened directly here, so the level and the chosen skills that it starts the
    // game with are prepared by hand.
    session().updateTempData(TempDataType::CurrentLevel, 4);
    data().beginGame();
    data().updateCurrentGameSkillInfo(data().historySkillChoice());
    game->open(LayerType::Tip);
    EXPECT_EQ(game->text("content"), data().getChineseTip(17));
    game->touch({20, 20});
    game->step();
    EXPECT_EQ(game->scene(), SceneType::Game);
}

TEST_F(TipScreen, LevelsTwoToTwelveHaveTheirOwnTipsAndTheOthersKeepTheLayouts) {
    start();
    const auto tipOn = [&](int level) {
        session().updateTempData(TempDataType::CurrentLevel, level);
        game->open(LayerType::Tip);
        return game->text("content");
    };
    const std::string own = tipOn(1);
    EXPECT_EQ(tipOn(13), own);
    // Indexed by level minus 2: level 4 shows tip 17, and levels 9, 10 and 11 share tip 7.
    const int tips[] = {1, 2, 17, 4, 5, 6, 10, 7, 7, 7, 11};
    for (int level = 2; level <= 12; ++level) {
        const std::string tip = data().getChineseTip(tips[level - 2]);
        // Without this, a level that merely kept the layout's text could pass the next check.
        EXPECT_NE(tip, own);
        EXPECT_EQ(tipOn(level), tip) << level;
    }
}

} // namespace
} // namespace vork
