/*
 * Checks the screen between the map and a level, where a skill is chosen for each colour by
 * swiping its page up or down. `open` restarts the game with saved values and taps the level on
 * the map; after that the tests swipe, tap `begin` and compare the skills in play, the stored
 * history and the energy. The offers, the unlocking of skills and the guide are tested on the same
 * screen, since they can block or change the choice. Recorded calls are emptied once the screen is
 * open, so later checks see what the test itself caused.
 */
#include "data/GameDataManager.h"
#include "screens/skills/RoleSkillSelectedLayer.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "support/GameTest.h"
#include "support/Sale.h"

#include <gmock/gmock.h>

namespace vork {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;
using enum LayerType;
using enum RoleColorType;

// Far enough to turn one page. A positive distance moves the finger up and leads to the next
// skill.
constexpr float kUp = 45;
constexpr float kDown = -45;

CustomsManager& session() {
    return CustomsManager::getInstance();
}

// `value` throws if the colour has no skill in play, so a missing entry fails the test instead of
// being compared.
SkillNo skillInPlay(RoleColorType color) {
    return GameDataManager::getInstance().getCurrentRoleSkillInfoByColor(color).value().skillNo;
}

/// Stored values that give the player these skills and their roles.
StringMap with(std::initializer_list<std::pair<const char*, const char*>> skills, StringMap saved = {}) {
    // For example, {"one", "two"} sets `role_one` and `role_one_skill_two`. A role listed twice
    // gets both skills.
    for (const auto& [role, slot] : skills) {
        saved[std::string("role_") + role] = "1";
        saved[std::string("role_") + role + "_skill_" + slot] = "1";
    }
    return saved;
}

class SkillSelectTest : public test::GameTest {
protected:
    /// The player has reached the level and seen the guides, unless `saved` says otherwise.
    void reach(int level, StringMap saved = {}) {
        // `insert` leaves existing keys alone, which is how a test asks for an unfinished guide.
        saved.insert({{"passLevel", std::to_string(level)}, {"upgrade_guide", "1"}, {"guide_role_skill", "1"}});
        start(saved);
        game->wait(0.5);
        closeOffers();
    }
    void tapLevel(int level) {
        game->tap("level_btn" + std::to_string(level));
        game->wait(0.5);
        ASSERT_THAT(game->popups(), ElementsAre(SkillSelect));
    }
    void open(int level, StringMap saved = {}) {
        reach(level, std::move(saved));
        tapLevel(level);
        game->takeCalls();
    }

    Vec2 centreOf(const std::string& path) const { return game->node(path).worldBox().center(); }
    void swipe(const std::string& color, float distance, double wait = 0.3) {
        const Vec2 from = centreOf(color + "_page");
        game->swipe(from, from + Vec2{0, distance});
        game->wait(wait);
    }
    ui::PageView& pages(const std::string& color) const {
        return dynamic_cast<ui::PageView&>(game->node(color + "_page"));
    }
    // Yields "^" on the first page, "v" on the last and "^v" between them, so one comparison
    // covers both arrows.
    std::string arrows(const std::string& color) const {
        return std::string(game->isShown(color + "_arrow_up") ? "^" : "") +
               (game->isShown(color + "_arrow_down") ? "v" : "");
    }
    // Valid only while this screen is the lowest popup; with another one there the cast throws.
    static RoleSkillSelectedLayer& screen() {
        return dynamic_cast<RoleSkillSelectedLayer&>(*LayerManager::getInstance().openPopups().front());
    }
};

TEST_F(SkillSelectTest, ShowsEachLevelWithItsGoalsCentredAndClosesBackToTheMap) {
    const struct {
        int level;
        const char* name;
        const char* steps;
        std::vector<std::string> goals;
    } levels[] = {{2, "Berry Patch", "12", {"8 goal_green.png", "8 goal_red.png"}},
                  {25, "Quartz Corner", "32", {"30 goal_red.png", "30 goal_green.png", "30 goal_yellow.png"}},
                  {5, "Mossy Steps", "17", {"4 goal_monster.png"}}};
    // The highest level is reached once, so the lower ones can be opened from the same map.
    reach(25, with({{"three", "one"}, {"four", "one"}}));
    for (const auto& [level, name, steps, goals] : levels) {
        SCOPED_TRACE(level);
        tapLevel(level);
        EXPECT_EQ(game->text("level_name"), name);
        EXPECT_EQ(game->text("limit_step"), steps);
        EXPECT_EQ(game->text("begin/power_num"), "1");
        EXPECT_THAT(game->picture("jz_scene"), ::testing::EndsWith(level > 20 ? "2.png" : "1.png"));

        std::vector<std::string> shown;
        float sumOfX = 0;
        for (const std::string slot : {"1", "2", "3"}) {
            if (game->isShown("item_icon" + slot)) {
                shown.push_back(game->text("goal_num" + slot) + " " + game->picture("item_icon" + slot));
                // The mean of the visible icons' x must match the sign's centre, whether one, two
                // or three goals are shown.
                sumOfX += centreOf("item_icon" + slot).x;
            }
        }
        EXPECT_EQ(shown, goals);
        EXPECT_NEAR(sumOfX / static_cast<float>(shown.size()), centreOf("goal_sign").x, 1);

        game->takeCalls();
        game->tap("close");
        EXPECT_THAT(takeCallsTo("playEffect"), ElementsAre("sound/page_close.mp3"));
        EXPECT_THAT(game->popups(), IsEmpty());
    }
    // Opening and closing three levels must not have cost energy, although the button names a
    // price of 1.
    EXPECT_EQ(game->value("power"), "5");
}

TEST_F(SkillSelectTest, StartsTheLevelWithTheSettledSkills) {
    // Each colour covers another case: green is swiped to an active skill, yellow opens on its
    // last played one, red is swiped to a skill it lacks and falls back to one, and blue, which
    // has no role, keeps its stored 2.
    open(5, with({{"one", "two"}, {"two", "two"}, {"two", "three"}, {"five", "one"}},
                 {{"history_yellow_role_skill", "3"}, {"history_blue_role_skill", "2"}}));
    swipe("green", kUp);
    swipe("red", kUp);
    game->takeCalls();
    game->tap("begin");

    EXPECT_EQ(game->scene(), SceneType::Game);
    EXPECT_EQ(skillInPlay(Green), SkillNo::Two);
    EXPECT_EQ(skillInPlay(Yellow), SkillNo::Three);
    EXPECT_EQ(skillInPlay(Red), SkillNo::One);
    for (const auto& [color, skill] : {std::pair{"green", "2"}, {"yellow", "3"}, {"blue", "2"}, {"red", "1"}})
        EXPECT_EQ(game->value(std::string("history_") + color + "_role_skill"), skill) << color;
    EXPECT_THAT(game->takeCalls(), IsSupersetOf<drive::Call>({{"playEffect", "sound/btn_click.mp3"},
                                                              {"playEffect", "sound/role_skill_2game.mp3"},
                                                              {"levelBegin", "Level_5"},
                                                              {"coinLost", "Game", "FenZi_Power", "1", "4"}}));
    EXPECT_EQ(game->value("luck_gift_step"), "1");
    EXPECT_EQ(session().getCurrScenenLayerType(), SceneLayerType::Playing);
    EXPECT_FALSE(session().flag(TempDataType::SkillSelectOpen));
    EXPECT_TRUE(session().flag(TempDataType::LevelEntryLocked));
}

TEST_F(SkillSelectTest, WithoutEnergyTheShopOpensAndNothingIsSpent) {
    open(5, with({{"one", "two"}}));
    // Energy is taken away after the screen has opened, so `begin` itself has to notice it.
    GameDataManager::getInstance().setNumber(UserDataKey::Power, 0);
    swipe("green", kUp);
    game->tap("begin");
    EXPECT_THAT(game->popups(), ElementsAre(SkillSelect, PowerShop));
    EXPECT_EQ(session().getCurrentPaySource(), PaySourceType::SkillSelect);
    EXPECT_EQ(game->value("luck_gift_step"), "0");
    // The swipe to skill two must not be stored while the level has not started.
    EXPECT_EQ(game->value("history_green_role_skill"), "1");

    game->wait(0.5);
    game->tap("close");
    GameDataManager::getInstance().setNumber(UserDataKey::Power, 1);
    game->tap("begin");
    EXPECT_EQ(game->scene(), SceneType::Game);
}

TEST_F(SkillSelectTest, ASecondTapOnTheLastEnergyOpensNoShopOverTheLevel) {
    open(5);
    GameDataManager::getInstance().setNumber(UserDataKey::Power, 1);
    // Both taps fall in one frame, before the level's scene takes over.
    auto& button = dynamic_cast<ui::Widget&>(game->node("begin"));
    Touch touch;
    touch.location = centreOf("begin");
    // The button is called directly because no frame may pass between the two taps. If the second
    // were handled, it would find the energy spent and open the shop.
    button.handleTouch(ui::TouchPhase::Ended, touch);
    button.handleTouch(ui::TouchPhase::Ended, touch);
    game->step();

    EXPECT_EQ(game->scene(), SceneType::Game);
    EXPECT_THAT(game->popups(), Not(Contains(PowerShop)));
    EXPECT_THAT(takeCallsTo("levelBegin"), ElementsAre("Level_5"));
}

TEST_F(SkillSelectTest, APageOfNoSkillLeavesItsRolesHistoryAlone) {
    open(5, {{"history_yellow_role_skill", "3"}});
    // The page's name ties it to its skill. Without that there is nothing to store, and the old 3
    // must survive.
    game->node("yellow_page/role_page1").setName("stray");
    game->tap("begin");
    EXPECT_EQ(game->value("history_yellow_role_skill"), "3");
}

TEST_F(SkillSelectTest, PagesShowTheirSkillsAndTheArrowsFollowTheSwipes) {
    // Skill two has a stored degree of 12 but is not active, so its page shows the grey picture of
    // the first degree. Skill three is active and shows the picture for degree 15.
    open(5, with({{"one", "three"}}, {{"role_one_skill_two_degree", "12"}, {"role_one_skill_three_degree", "15"}}));
    EXPECT_EQ(game->picture("green_page/role_page2/role_icon"), "green_two_degree1_no.png");
    EXPECT_TRUE(game->isShown("green_page/role_page2/lock"));
    EXPECT_FALSE(game->isShown("green_page/role_page2/skill_icon"));
    EXPECT_EQ(game->picture("green_page/role_page3/role_icon"), "green_three_degree4_ok.png");
    EXPECT_FALSE(game->isShown("green_page/role_page3/lock"));
    EXPECT_EQ(game->picture("green_page/role_page3/skill_icon"), "green_shan_normal.png");

    EXPECT_EQ(arrows("green"), "^");
    // The third swipe up comes on the last page: the arrows stay as they are, but the sound is
    // still played.
    for (const auto& [distance, expected] : {std::pair{kUp, "^v"}, {kUp, "v"}, {kUp, "v"}, {kDown, "^v"}}) {
        swipe("green", distance);
        EXPECT_EQ(arrows("green"), expected);
        EXPECT_THAT(takeCallsTo("playEffect"), ElementsAre("sound/role_skill_change.mp3"));
    }
    EXPECT_EQ(arrows("blue"), "^");
    EXPECT_THAT(game->popups(), ElementsAre(SkillSelect));
}

TEST_F(SkillSelectTest, TheTipNamesTheShownSkillAndFadesAfterTheLastTouch) {
    // Skill two is not active here, yet the tip has to show its stored degree and power.
    open(5, {{"role_four_skill_two_degree", "7"}, {"role_four_skill_two_power", "321"}});
    const Node& tip = game->node("role_item_bg");
    EXPECT_FALSE(tip.isShown());
    game->tap("green_page");
    EXPECT_EQ(game->text("role_tip"), "Blade Clover\nLv 1  Power 150");

    game->wait(5);
    // Five seconds after the tap the tip is already fading. The swipe has to restart it, so it is
    // fully visible 3.8 seconds later and gone after another 2.4.
    EXPECT_LT(tip.opacity(), 200);
    swipe("purple", kUp, 3.8);
    EXPECT_EQ(game->text("role_tip"), "Parasol Viola\nLv 7  Power 321");
    EXPECT_EQ(game->picture("block_icon"), "pink_plain_normal.png");
    EXPECT_TRUE(tip.isShown());
    EXPECT_EQ(tip.opacity(), 255);
    game->wait(2.4);
    EXPECT_FALSE(tip.isShown());
}

TEST_F(SkillSelectTest, ALockedSkillIsOfferedOnATapAndCanBePlayedOnceTaken) {
    open(5);
    swipe("red", kUp);
    // A movement of 20 is too short to turn the page and too long to count as a tap, so neither
    // the page nor the popups change.
    swipe("red", 20);
    ASSERT_THAT(game->popups(), ElementsAre(SkillSelect));
    game->tap("red_page");
    ASSERT_THAT(game->popups(), ElementsAre(SkillSelect, RoleUnlockBag));

    // The first confirmation leads from the bag to the skill's screen, the second back to the
    // selection. The wait for the expected popup allows for animations of unknown length.
    for (const LayerType next : {RoleUp, SkillSelect}) {
        game->wait(1);
        game->tap("assure_btn");
        ASSERT_TRUE(game->waitUntil([&] { return game->popups().back() == next; }, 10));
    }
    // The page has to be renewed while the screen stays open, so that `begin` accepts the skill.
    EXPECT_EQ(game->picture("red_page/role_page2/role_icon"), "red_two_degree1_ok.png");
    EXPECT_FALSE(game->isShown("red_page/role_page2/lock"));
    game->tap("begin");
    EXPECT_EQ(skillInPlay(Red), SkillNo::Two);
}

TEST_F(SkillSelectTest, TheOfferButtonFollowsThePurchaseAndTheSale) {
    open(6);
    EXPECT_FALSE(game->isShown("luck_gift"));

    open(8, with({{"three", "one"}}));
    EXPECT_EQ(game->picture("luck_gift"), "first_icon.png");
    EXPECT_FALSE(game->isShown("luck_gift/sale_time"));
    game->tap("luck_gift");
    EXPECT_THAT(game->popups(), ElementsAre(SkillSelect, NewPlayerBag));
    closeOffers();

    GameDataManager::getInstance().setFlag(UserDataKey::FirstCharge, true);
    // The button has to follow the purchase within about a second, without the screen being opened
    // again.
    game->wait(1.1);
    EXPECT_FALSE(game->isShown("luck_gift"));

    test::runSale(1, 5, 30);
    game->wait(1.1);
    EXPECT_EQ(game->picture("luck_gift"), "limit_icon.png");
    EXPECT_TRUE(game->isShown("luck_gift/sale_time"));
    // The seconds are left out of the comparison because the sale's clock keeps running.
    EXPECT_THAT(game->text("luck_gift/sale_time"), ::testing::StartsWith("01:05:"));
    game->tap("luck_gift");
    EXPECT_THAT(game->popups(), ElementsAre(SkillSelect, LimitSaleBag));
}

TEST_F(SkillSelectTest, TheLastMissingRoleIsOfferedOnceEvenAfterTheScreenIsClosed) {
    for (const bool closed : {false, true}) {
        // Green is owned from the start, so with these three roles red is the last one missing.
        open(8, with({{"two", "one"}, {"three", "one"}, {"four", "one"}}));
        if (closed)
            game->tap("close");
        game->wait(1);
        ASSERT_TRUE(game->isOpen(LuckRoleBag));
        EXPECT_EQ(session().getTempRoleColorType(), Red);
        EXPECT_EQ(session().choice<RoleUpOpener>(TempDataType::RoleUpOpener), RoleUpOpener::SkillSelect);
        // A closed screen must not be left behind as the opener, so the session has to hold none
        // in the second round.
        EXPECT_EQ(session().getTempLayer(), closed ? nullptr : &screen());
    }
    // The offer has been made in this run, so opening the level again must not repeat it.
    game->tap("close");
    tapLevel(8);
    game->wait(2);
    EXPECT_THAT(game->popups(), ElementsAre(SkillSelect));
}

TEST_F(SkillSelectTest, TheGuideWaitsForASwipeAndThenForATap) {
    open(7, with({{"two", "one"}, {"two", "two"}, {"three", "one"}, {"three", "two"}}, {{"guide_role_skill", "0"}}));
    EXPECT_FALSE(game->isShown("guide_hand"));
    game->wait(1.5);
    EXPECT_TRUE(game->isShown("guide_hand"));
    EXPECT_NEAR(game->node("guide_hand").worldPosition().x, centreOf("yellow_page").x - 120, 0.1);

    // Touches go to the nodes' centres, and the guide has to swallow them until a page is swiped.
    for (const char* inert : {"begin", "close", "luck_gift", "red_page"}) {
        game->touch(centreOf(inert));
        ASSERT_THAT(game->popups(), ElementsAre(SkillSelect)) << inert;
    }
    swipe("yellow", kUp);
    EXPECT_FALSE(game->isShown("guide_continue"));
    game->wait(1.5);
    EXPECT_TRUE(game->isShown("guide_continue"));

    // This touch falls on `begin` but may only end the guide, so the game stays in the hall. The
    // next tap then starts the level.
    game->touch(centreOf("begin"));
    EXPECT_EQ(game->find("spotlight"), nullptr);
    EXPECT_EQ(game->scene(), SceneType::Hall);
    EXPECT_EQ(game->value("guide_role_skill"), "1");
    game->tap("begin");
    EXPECT_EQ(skillInPlay(Yellow), SkillNo::Two);
}

TEST_F(SkillSelectTest, TheGuideNeedsAChoiceAndMayBeTappedAwayBeforeItsReveals) {
    // With a single skill there is nothing to choose between, so the guide does not start.
    open(5, {{"guide_role_skill", "0"}});
    EXPECT_EQ(game->find("spotlight"), nullptr);

    open(5, with({{"one", "two"}}, {{"guide_role_skill", "0"}}));
    ASSERT_NE(game->find("spotlight"), nullptr);
    swipe("red", kUp, 0);
    // The touch comes before the delayed parts of the guide have appeared. They must not turn up
    // later, when the guide is already over.
    game->touch({5, 795});
    game->wait(2);
    EXPECT_EQ(game->find("guide_hand"), nullptr);

    game->tap("close");
    tapLevel(5);
    EXPECT_EQ(game->find("spotlight"), nullptr);
}

TEST_F(SkillSelectTest, TrimmedPagesHoldOnlyActiveSkillsAndOpenOnTheLastPlayed) {
    open(5, with({{"three", "two"},
                  {"three", "three"},
                  {"four", "two"},
                  {"five", "one"},
                  {"five", "two"},
                  {"five", "three"}},
                 {{"history_blue_role_skill", "3"}, {"history_red_role_skill", "0"}}));
    // Called directly, once per colour, to rebuild the pages with active skills alone.
    for (const Role& role : kRoles)
        screen().initPageView(role.color);

    EXPECT_FALSE(game->isShown("yellow_page"));
    EXPECT_EQ(pages("blue").pageCount(), 2);
    // The index counts the remaining pages, not the skills: blue keeps two and three, so skill
    // three is at index 1.
    EXPECT_EQ(pages("blue").currentIndex(), 1);
    EXPECT_EQ(pages("purple").pageCount(), 1);
    // Purple has one page left, and its skill becomes the stored choice at once.
    EXPECT_EQ(game->value("history_purple_role_skill"), "2");
    EXPECT_EQ(pages("red").pageCount(), 3);
    // Red's stored 0 names no skill, so its pages open on the first one.
    EXPECT_EQ(pages("red").currentIndex(), 0);

    game->tap("purple_page");
    EXPECT_THAT(game->text("role_tip"), ::testing::StartsWith("Parasol Viola"));
    swipe("blue", kUp);
    EXPECT_EQ(arrows("blue"), "v");
    game->tap("begin");
    // The skill must come from the page itself, since taking it from the index 1 would give skill
    // two.
    EXPECT_EQ(skillInPlay(Blue), SkillNo::Three);
}

} // namespace
} // namespace vork
