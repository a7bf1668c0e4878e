/*
 * Plays a new player's first two levels by touches and checks that leaving each win opens the
 * skill selection, whose begin button starts the following level.
 */
#include "drive/LevelPlay.h"
#include "shell/CustomsManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace vork {
namespace {

using FirstLevelsTest = test::GameTest;

TEST_F(FirstLevelsTest, ANewPlayerIsLedFromEachWinToTheNextLevelsSkills) {
    start();
    game->wait(1);
    closeOffers();
    game->tap("level_btn1");

    for (const int next : {2, 3}) {
        ASSERT_EQ(drive::autoplay(*game), drive::LevelOutcome::Won);
        // The tap below needs both the open window and a back button that takes taps, so the wait
        // covers both.
        ASSERT_TRUE(game->waitUntil([&] { return game->isOpen(LayerType::GameWin) && game->canTap("back"); }));
        game->wait(5);
        game->tap("back");
        game->wait(1);
        ASSERT_THAT(game->popups(), ::testing::ElementsAre(LayerType::SkillSelect));

        game->tap("green_page");
        EXPECT_TRUE(game->isShown("role_tip"));
        game->tap("begin");
        ASSERT_EQ(game->scene(), SceneType::Game);
        EXPECT_EQ(CustomsManager::getInstance().currentLevel(), next);
    }
}

} // namespace
} // namespace vork
