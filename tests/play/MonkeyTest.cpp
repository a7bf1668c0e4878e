#include "drive/Monkey.h"
#include "data/GameDataManager.h"
#include "drive/Escape.h"
#include "drive/PreparedSave.h"
#include "screens/hall/HallRules.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace vork {
namespace {

/// A player who has come so far; 0 is a new player, with every guide still to come.
struct Stage {
    int reached;
    std::uint32_t seed;
};

constexpr Stage kStages[] = {{0, 11}, {7, 12}, {14, 13}, {30, 14}, {55, 15}, {80, 16}};
/// Enough for a few levels, popups and trips away at each stage; the long runs are scripts/soak.sh's.
constexpr long kActions = 600;

class MonkeyTest : public test::GameTest, public testing::WithParamInterface<Stage> {};

/// A restless player at every stage of the game: nothing crashes or is reported missing, the way out of wherever it
/// ends is always there, progress never goes back, and no node outlives the game. The sanitizers watch the rest.
TEST_P(MonkeyTest, PlaysAtRandomWithoutTrapsLossesOrLeftoverNodes) {
    const Stage stage = GetParam();
    start(stage.reached ? drive::playerAt(stage.reached) : StringMap{}, stage.seed);
    const int reached = GameDataManager::getInstance().number(UserDataKey::PassLevel);

    const drive::MonkeyReport report = drive::monkey(*game, kActions);
    EXPECT_NO_THROW(drive::escape(*game));
    EXPECT_GE(GameDataManager::getInstance().number(UserDataKey::PassLevel), reached);
    EXPECT_FALSE(report.levels.empty()) << "the monkey never saw a board";

    game.reset();
    EXPECT_EQ(Node::liveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, MonkeyTest, testing::ValuesIn(kStages), [](const auto& info) {
    return info.param.reached ? "Reached" + std::to_string(info.param.reached) : std::string("NewPlayer");
});

using EscapeTest = test::GameTest;

/// The guide of the guardians' hub lets no button through but the skill that its hand points at, back included.
TEST_F(EscapeTest, FollowsTheHandOfAGuideThatLetsNothingElseThrough) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        start(drive::playerAt(hall::kRoleHubLevel), seed);
        closeOffers();
        game->tap("role_btn");
        game->wait(3);
        ASSERT_TRUE(game->isOpen(LayerType::RoleHub));
        EXPECT_NO_THROW(drive::escape(*game)) << "seed " << seed;
    }
}

} // namespace
} // namespace vork
