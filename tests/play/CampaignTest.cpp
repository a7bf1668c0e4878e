/*
 * Plays a new player's campaign through level 80 by touches alone, then checks the save, the tally
 * and the lock on the level after.
 */
#include "drive/Campaign.h"
#include "data/GameDataManager.h"
#include "support/GameTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace vork {
namespace {

using CampaignTest = test::GameTest;

// --gtest_random_seed=N plays another campaign.
TEST_F(CampaignTest, ANewPlayerWinsEveryLevelByTouchesAlone) {
    constexpr int kLevels = 80;
    drive::Campaign campaign({.saveFolder = saves.path(), .seed = 1u + GTEST_FLAG_GET(random_seed)});
    campaign.winUpTo(kLevels);

    const drive::CampaignTally& tally = campaign.tally();
    fmt::print("{} levels: {} attempts, {} upgrades, {} offers ({} to go on), {} waits for energy, {} restarts\n",
               kLevels, tally.attempts, tally.upgrades, tally.offers, tally.continues, tally.energyWaits,
               tally.restarts);
    // The save holds the level to play next, one past the last one won.
    EXPECT_EQ(savedValue("passLevel"), "81");
    EXPECT_EQ(tally.attempts, kLevels + tally.losses) << "every level is won exactly once";
    // A run without a loss, an upgrade, an offer, a wait or a restart would leave that path
    // untested, so it fails.
    EXPECT_THAT((std::array{tally.losses, tally.upgrades, tally.offers, tally.energyWaits, tally.restarts}),
                ::testing::Each(::testing::Gt(0)));

    drive::Harness& hall = campaign.game();
    // Level 81 is reached but locked, so the tap opens only a notice.
    hall.tap("level_btn81");
    ASSERT_THAT(hall.popups(), ::testing::ElementsAre(LayerType::Notice));
    EXPECT_EQ(hall.text("content"), GameDataManager::getInstance().getChineseWord(ChineseKey::LockCnt));
}

} // namespace
} // namespace vork
