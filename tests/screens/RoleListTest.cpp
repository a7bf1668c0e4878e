/*
 * Checks the role list that is reached from a lost level: the order of its rows, the prices,
 * upgrades and unlocks made in place, and the way on to the hub and the hall. `openList` loads a
 * saved state and sets the skills in play before it opens the popup, because the rows show those
 * skills. Purchases are checked both in the rows and in the stored data, also when the popup is
 * closed early.
 */
#include "RoleScreensTest.h"

#include "data/GameDataManager.h"
#include "drive/LevelPlay.h"

namespace vork {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using enum LayerType;

class RoleListTest : public test::RoleScreensTest {
protected:
    // The order matters: `start` loads the saved values, the last played skills are then taken
    // from them as the skills in play, and only after that is the list opened.
    void openList(StringMap saved) {
        startWith(std::move(saved));
        GameDataManager& data = GameDataManager::getInstance();
        data.updateCurrentGameSkillInfo(data.historySkillChoice());
        game->open(RoleList);
        game->wait(0.6);
    }

    // Returns the same widget's text from the five rows, in the order of the rows.
    std::vector<std::string> column(const std::string& widget) const {
        std::vector<std::string> texts;
        for (const std::string row : {"item_one/", "item_two/", "item_three/", "item_four/", "item_five/"})
            texts.push_back(game->text(row + widget));
        return texts;
    }
};

TEST_F(RoleListTest, OwnedRolesComeFirstWithTheSkillTheyPlayed) {
    // Red is the fifth role but moves up to the second row because it is owned. Its last played
    // skill is number three, hence `star3.png`, and at degree 20 there is neither a button nor a
    // price.
    openList({{"role_five", "1"},
              {"role_five_skill_three", "1"},
              {"role_five_skill_three_degree", "20"},
              {"history_red_role_skill", "3"}});
    EXPECT_THAT(column("role_name"),
                ElementsAre("Blade Clover", "Berry Rudy", "Star Sunny", "Trident Dew", "Bloom Viola"));
    EXPECT_THAT(column("label"), ElementsAre("Upgrade", "Upgrade", "Unlock", "Unlock", "Unlock"));
    EXPECT_EQ(game->picture("item_two/role_star"), "star3.png");
    EXPECT_FALSE(game->isShown("item_two/upbtn") || game->isShown("item_two/role_hao"));
    EXPECT_EQ(game->node("item_two/role_info").position().y, game->node("item_one/role_info").position().y - 20);
}

// Degree 5 costs 1450 red and 10 white roses. With 4 white ones in the purse the missing 6 are
// replaced by 6 diamonds, and the price names the 4 that will still be taken.
TEST_F(RoleListTest, ThePriceNamesOnlyWhatWillBeTaken) {
    const struct {
        const char *degree, *xiancao, *xianguo;
        std::string price;
    } cases[] = {
        {"1", "5000", "0", "40 red roses"},
        {"5", "5000", "10", "1450 red and 10 white roses"},
        {"5", "5000", "4", "6 diamonds, 1450 red, 4 white"},
        {"5", "5000", "0", "10 diamonds, 1450 red roses"},
        {"1", "0", "0", std::to_string(GameDataManager::transformXianCaoToDiamond(40)) + " diamonds"},
    };
    for (const auto& each : cases) {
        openList({{"role_one_skill_one_degree", each.degree}, {"xiancao", each.xiancao}, {"xianguo", each.xianguo}});
        EXPECT_EQ(game->text("item_one/label_hao"), each.price);
    }
}

TEST_F(RoleListTest, AnUpgradeIsPaidOnceAndOutlivesAnEarlyClose) {
    openList({{"xiancao", "250"}, {"diamond", "0"}});
    EXPECT_EQ(game->picture("item_one/upbtn"), "green_btn_v3.png");
    tapAndWait("item_one/upbtn");
    // The second tap falls into the running upgrade and must not be charged: 250 - 40 leaves 210.
    tapAndWait("item_one/upbtn", 1.8);
    EXPECT_EQ(game->text("item_one/data_degree"), "2");
    EXPECT_EQ(game->text("own_red_rose"), "210");

    tapAndWait("item_one/upbtn", 0.1);
    // The list closes 0.1 seconds into the second upgrade, which costs 180. It must still be
    // completed, leaving 30 roses and degree 3.
    tapAndWait("close", 3);
    EXPECT_THAT(purse(), ElementsAre("30", "0", "0"));
    EXPECT_EQ(GameDataManager::getInstance().getCurrentRoleSkillInfoByColor(RoleColorType::Green)->degree, 3);

    game->open(RoleList);
    game->wait(0.6);
    EXPECT_EQ(game->picture("item_one/upbtn"), "yellow_btn_v3.png");
    tapAndWait("item_one/upbtn");
    EXPECT_THAT(game->popups(), Contains(ChangSaleBag));
    EXPECT_THAT(purse(), ElementsAre("30", "0", "0"));
}

TEST_F(RoleListTest, AnUnlockIsGrantedOnceAndSavedAtOnce) {
    openList({});
    tapAndWait("item_four/upbtn", 0.1);
    EXPECT_EQ(savedValue("role_four_skill_one"), "1");
    // Neither this repeated tap nor the one on the next row may start another unlock while the
    // first is running.
    tapAndWait("item_four/upbtn", 0.1);
    tapAndWait("item_five/upbtn", 1);
    EXPECT_THAT(purse(), ElementsAre("388", "38", "50"));
    EXPECT_THAT(column("label"), ElementsAre("Upgrade", "Unlock", "Unlock", "Upgrade", "Unlock"));

    tapAndWait("item_four/upbtn");
    EXPECT_EQ(game->value("role_four_skill_one_degree"), "2");
}

TEST_F(RoleListTest, ARoleGainedSinceTheLevelBeganShowsASkillThatItHas) {
    openList({});
    tapAndWait("close");
    // The skills in play were chosen before this unlock, so the row has to turn to skill two, the
    // one blue skill that is active.
    GameDataManager::getInstance().unLockRoleSkill(RoleColorType::Blue, SkillNo::Two);
    game->open(RoleList);
    EXPECT_EQ(game->text("item_two/role_name"), "Bubble Dew");
}

TEST_F(RoleListTest, TheLostScreenLeadsToTheListAndOnToTheHubAndTheHall) {
    // The way out is taken once with the button and once with the back key, and both have to end
    // in the hall rather than on the lost screen.
    for (const bool byKey : {false, true}) {
        startWith({{"xiancao", "40"}});
        drive::skipTutorials(*game);
        drive::startLevel(*game, 9);
        game->wait(6);
        game->back();
        game->wait(0.6);
        tapAndWait("pause_giveup", 3);
        tapAndWait("roleBtn");
        tapAndWait("item_one/upbtn", 2.4);
        tapAndWait("item_five/upbtn", 1.2);
        tapAndWait("more_role");
        ASSERT_THAT(game->popups(), ElementsAre(GameFail, RoleHub));
        EXPECT_EQ(game->text("green_page/role_one_item_bg/degree_num"), "2");
        EXPECT_EQ(game->text("red_page/role_one_item_bg/role_name"), "Rocket Rudy");

        byKey ? game->back() : game->tap("back");
        game->waitForHall();
        closeOffers();
        tapAndWait("role_btn");
        EXPECT_THAT(game->popups(), ElementsAre(RoleHub));
        // The mark of a visit from a level must be gone by the time the hub is opened from the
        // hall.
        EXPECT_FALSE(session().flag(TempDataType::RoleHubFromLevel));
    }
}

} // namespace
} // namespace vork
