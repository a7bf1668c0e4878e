/*
 * Plays whole levels by autoplay and checks what the offers around their end do to steps, diamonds
 * and the next popup. Each play() starts a game from a save with the given progress, and arrives()
 * then waits for the popup before a test reads or taps it.
 */
#include "data/GameDataManager.h"
#include "drive/LevelPlay.h"
#include "level/PassManager.h"
#include "shell/CustomsManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace vork {
namespace {

using drive::LevelOutcome;

class OffersInPlay : public test::GameTest {
protected:
    LevelOutcome play(int level, int reachedLevel, int steps) {
        start({{"passLevel", std::to_string(reachedLevel)}});
        drive::skipTutorials(*game);
        // The step count is replaced after the game has started and before the level begins, so
        // that the level is dealt with it.
        GameDataManager::getInstance().updateLevelNormal(level, steps);
        drive::startLevel(*game, level);
        return drive::autoplay(*game);
    }

    bool arrives(LayerType popup) {
        const bool arrived = game->waitUntil([&] { return game->isOpen(popup); }, 3);
        game->wait(0.5);
        return arrived;
    }
};

TEST_F(OffersInPlay, ALevelOutOfStepsGoesOnOrIsLostThroughTheOffer) {
    ASSERT_EQ(play(10, 10, 1), LevelOutcome::OutOfSteps);
    ASSERT_TRUE(arrives(LayerType::GoonBag));
    // Read before the tap, as accepting changes it: a balance of 100 has to be saved as 350.
    const int diamonds = toInt(game->value("diamond"));
    game->tap("assure_btn");
    EXPECT_EQ(PassManager::getInstance().state().stepsLeft, 5);
    EXPECT_EQ(CustomsManager::getInstance().number(TempDataType::StepTopUps), 1);
    EXPECT_EQ(toInt(savedValue("diamond")), diamonds + 250);

    ASSERT_EQ(drive::autoplay(*game), LevelOutcome::OutOfSteps);
    ASSERT_TRUE(arrives(LayerType::GoonBag));
    // Drops the calls recorded so far, so that those checked below come from the refusal.
    game->takeCalls();
    game->tap("close");
    EXPECT_THAT(game->popups(), testing::ElementsAre(LayerType::GameFail));
    EXPECT_EQ(CustomsManager::getInstance().choice<FailReason>(TempDataType::FailReason), FailReason::OfferRefused);
    EXPECT_THAT(game->takeCalls(), testing::Contains(testing::IsSupersetOf({"Level_10", "GAME_FAIL"})));
}

TEST_F(OffersInPlay, AWinPassesThroughTheChestOnceLevelFourIsReached) {
    ASSERT_EQ(play(2, 2, 60), LevelOutcome::Won);
    EXPECT_FALSE(arrives(LayerType::AwardChest));

    ASSERT_EQ(play(3, 3, 60), LevelOutcome::Won);
    ASSERT_TRUE(arrives(LayerType::AwardChest));
    // The balance before the chest is taken plus what the chest shows; the win may add to it, so
    // later checks ask for at least this.
    const int promised = toInt(game->value("diamond")) + toInt(game->text("item_5/item_num"));
    game->tap("assure_btn");
    game->wait(2.4);
    EXPECT_THAT(game->popups(), testing::ElementsAre(LayerType::GameWin));
    EXPECT_GE(toInt(game->text("diamond_num_0")), promised);
    restart();
    EXPECT_GE(toInt(game->value("diamond")), promised);
}

} // namespace
} // namespace vork
