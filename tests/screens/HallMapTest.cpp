/*
 * Plays the hall map through its widgets: which level button is current, how the map scrolls, how
 * a level is entered, and when guides, offers and gift roles step in. A test starts from a save,
 * acts by taps, keys or direct changes to the data, and then reads pictures, texts, popups and
 * session flags. Some changes show while the map is running, but those it looks at when it is
 * built need a revisit. A restart, by contrast, shows what the save has kept.
 */
#include "HallFixture.h"
#include "drive/LevelPlay.h"
#include "engine/base/Log.h"
#include "screens/common/Guide.h"

#include <algorithm>
#include <limits>

namespace vork::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class HallMap : public HallTest {
protected:
    /// How near the guide's finger comes to the middle of the widget in one bob, while the game runs.
    float nearestFingertipTo(std::string_view widget) {
        // The target is measured once, so the widget must stay still while the finger moves.
        const Vec2 target = game->node(widget).worldBox().center();
        float nearest = std::numeric_limits<float>::max();
        // Sixty steps of a sixtieth of a second cover one second. The distance is taken before
        // each wait, so the pose at the call counts too.
        for (int frame = 0; frame < 60; ++frame, game->wait(1.0 / 60))
            nearest =
                std::min(nearest, (dynamic_cast<GuideHand&>(game->node("guide_hand")).fingertip() - target).length());
        return nearest;
    }
};

TEST_F(HallMap, AnyStoredLevelGivesOneCurrentButtonWithRings) {
    // Text that is empty, negative or no number falls back to level 1, and 95 is cut to the last
    // level, 81.
    const std::pair<const char*, int> cases[] = {{"", 1}, {"-3", 1}, {"abc", 1}, {"7", 7}, {"95", 81}};
    for (const auto& [stored, reached] : cases) {
        SCOPED_TRACE(stored);
        // The stored text wins over the level 0 passed here, because the fixture's insert leaves
        // keys that are already there alone.
        startAt(0, {{"passLevel", stored}});
        game->wait(1);
        for (int level = 1; level <= 81; ++level) {
            EXPECT_EQ(game->picture(button(level)), level < reached    ? "level_clicked_v2.png"
                                                    : level == reached ? "level_curr_btn_v2.png"
                                                                       : "level_locked.png");
            EXPECT_EQ(game->text(button(level) + "/level_no"), std::to_string(level));
        }
        EXPECT_EQ(game->node("level_ring").position(), game->node(button(reached)).position());
        EXPECT_TRUE(game->canTap(button(reached)));
        EXPECT_EQ(game->isShown("role_btn"), reached >= 7);
        EXPECT_FALSE(game->isShown("choujiang_btn"));
        // A level that is no amount is told of as it is reset, which AbsurdSavesTest covers.
        log::clearProblems();
    }
}

TEST_F(HallMap, OpensWithTheReachedLevelClearOfHeaderAndFooter) {
    // The loop passes level 17, where a role can be given as a gift. Both skills are stored as
    // already unlocked.
    startAt(1, {{"role_three_skill_one", "1"}, {"role_four_skill_one", "1"}});
    for (int level = 1; level <= 81; ++level) {
        data().setNumber(UserDataKey::PassLevel, level);
        // The scroll position under test is the one chosen when the map is built, so every level
        // needs a new map.
        revisit();
        const Rect box = game->node(button(level)).worldBox();
        EXPECT_TRUE(box.y > 110 && box.y + box.height < 735) << level << " is at " << box.y;
    }
}

TEST_F(HallMap, DraggingFromAButtonScrollsToTheFarEndAndEntersNothing) {
    startAt(5);
    const Vec2 from = game->node(button(5)).worldPosition();
    // The drag begins on the button of the reached level, which a plain tap would enter.
    game->swipe(from, from - Vec2{0, 100});
    for (int drag = 0; drag < 16; ++drag)
        game->swipe({240, 700}, {240, 150});
    // Lets the scrolling come to rest before positions are read.
    game->wait(2);
    EXPECT_TRUE(Rect(0, 110, 480, 620).contains(game->node(button(81)).worldPosition()));
    game->tap(button(6));
    // Covers the drag that began on button 5 as well as the tap on button 6 after the map has
    // moved to its far end.
    EXPECT_THAT(game->popups(), IsEmpty());
}

TEST_F(HallMap, TheHeaderAndBadgeFollowThePlayersValues) {
    startAt(9, {{"diamond", "0"}});
    EXPECT_FALSE(game->isShown("time_update"));
    EXPECT_FALSE(game->isShown("role_btn/dot"));

    // The map is not rebuilt here: the header and the dot have to pick up the new values while it
    // runs. Diamonds can stand in for missing materials, so 9000 of them are enough to make a
    // skill upgradable.
    data().setNumber(UserDataKey::Power, 3);
    data().setNumber(UserDataKey::Diamond, 9000);
    game->wait(2);
    EXPECT_EQ(game->text("power_num"), "3/5");
    EXPECT_EQ(game->text("diamond_num"), "9000");
    EXPECT_TRUE(game->isShown("time_update"));
    EXPECT_TRUE(game->isShown("role_btn/dot"));
    EXPECT_EQ(game->text("update_num"), "1");
}

TEST_F(HallMap, TheCountdownIsHiddenWhileTheHostHoldsEnergyBack) {
    startAt(9, {{"power", "3"}});
    // At 3 of 5 energy the countdown would normally show, as in the test before; with both checks
    // off it must not.
    data().setFlag(UserDataKey::ExitGameCheck, false);
    data().setFlag(UserDataKey::SysTimePowerCheck, false);
    game->wait(2);
    EXPECT_FALSE(game->isShown("time_update"));
}

TEST_F(HallMap, EachButtonOpensItsPopup) {
    const std::pair<const char*, LayerType> cases[] = {{"power_item_bg", LayerType::PowerShop},
                                                       {"diamond_item_bg", LayerType::DiamondShop},
                                                       {"setting_btn", LayerType::Settings},
                                                       {"share_btn", LayerType::ChangSaleBag},
                                                       {"level_btn81", LayerType::Notice}};
    // At level 81 a tap on the last button brings a notice instead of the skill selection.
    startAt(81);
    for (const auto& [name, popup] : cases) {
        open(name);
        EXPECT_THAT(game->popups(), ElementsAre(popup)) << name;
        // An open popup must keep taps from reaching the buttons beneath it.
        EXPECT_FALSE(game->canTap("setting_btn")) << name;
        // A new map clears the popup away, so the next button can be reached.
        revisit();
    }
    EXPECT_EQ(session().getCurrentPaySource(), PaySourceType::Hall);
    EXPECT_FALSE(session().flag(TempDataType::LevelEntryLocked));
}

TEST_F(HallMap, BackOrBackspaceSavesAndLeavesUnlessTheSettingsAreOpen) {
    for (const KeyCode key : {KeyCode::Back, KeyCode::Backspace}) {
        SCOPED_TRACE(static_cast<int>(key));
        startAt(9);
        // Changed in the running game only, so finding 77 in the save at the end shows that
        // leaving wrote it.
        data().setNumber(UserDataKey::Diamond, 77);
        open("setting_btn");
        game->pressKey(key);
        // With the settings open the key must not end the game; once they are closed, the same key
        // does.
        EXPECT_FALSE(game->hasQuit());
        game->tap("close");
        game->pressKey(key);
        EXPECT_TRUE(game->hasQuit());
        EXPECT_EQ(savedValue("diamond"), "77");
    }
}

// Entering a level

TEST_F(HallMap, ANewPlayerIsGuidedStraightIntoLevelOne) {
    // A plain start leaves out the quiet player's values, so the offer and the guide both appear.
    start();
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::NewPlayerBag));
    EXPECT_THAT(takeCallsTo("event"), Contains("First_Map"));
    // The offer lies over the map and has to go before the guide can be followed.
    closeOffers();
    game->wait(2);
    EXPECT_THAT(game->text("guide_text"), ::testing::EndsWith("to begin."));
    const Rect dialog = game->node("guide_dialog").worldBox();
    const Rect levelOne = game->node(button(1)).worldBox();
    EXPECT_GT(levelOne.y, dialog.y + dialog.height);
    // Once in each bob the finger touches the button.
    EXPECT_LT(nearestFingertipTo(button(1)), levelOne.width / 2);
    // While the guide runs, the other hall buttons must not react.
    for (const char* stilled : {"power_item_bg", "diamond_item_bg", "setting_btn"})
        game->tap(stilled);
    EXPECT_THAT(game->popups(), IsEmpty());

    game->tap(button(1));
    EXPECT_EQ(game->scene(), SceneType::Game);
    // Entering takes the energy at once: a new player has 5 and keeps what the level's cost
    // leaves.
    EXPECT_EQ(data().number(UserDataKey::Power), 5 - data().levelEnergyCost());
    EXPECT_EQ(game->value("luck_gift_step"), "1");
    EXPECT_THAT(takeCallsTo("levelBegin"), ElementsAre("Level_1"));

    // The save is kept across the restart, so neither the guide nor its event may come a second
    // time.
    restart();
    EXPECT_EQ(game->find("guide_dialog"), nullptr);
    EXPECT_THAT(takeCallsTo("event"), Not(Contains("First_Map")));
}

TEST_F(HallMap, WinningLevelOneFromAnEmptySaveLeadsIntoLevelTwo) {
    start();
    closeOffers();
    game->tap(button(1));
    // Everything below depends on the win, so any other outcome ends the test here.
    ASSERT_EQ(drive::autoplay(*game), drive::LevelOutcome::Won);
    game->wait(1);
    open("back");
    EXPECT_EQ(game->picture(button(2)), "level_curr_btn_v2.png");
    // Nobody has tapped level 2: returning to the map after the win opens its skill selection by
    // itself.
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::SkillSelect));
    open("begin");
    EXPECT_EQ(game->scene(), SceneType::Game);
    EXPECT_EQ(session().currentLevel(), 2);
}

TEST_F(HallMap, OnlyTheFirstThreeLevelsAskForEnergyOnTheMap) {
    // With no energy at all, level 3 leads to the shop, while level 4 still opens the skill
    // selection.
    startAt(4, {{"power", "0"}});
    open(button(3));
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::PowerShop));
    game->tap("close");
    open(button(4));
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::SkillSelect));
    game->tap("close");

    // Exactly the cost of a level is enough; nothing needs to be left over.
    data().setNumber(UserDataKey::Power, data().levelEnergyCost());
    open(button(3));
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::SkillSelect));
    // The skill selection opened twice and the shop once, yet the event may be reported just once.
    EXPECT_THAT(takeCallsTo("event"), Contains("start_game").Times(1));
}

TEST_F(HallMap, ASecondEntryLeavesTheOpenLevelAlone) {
    startAt(9);
    open(button(9));
    const int steps = data().levelStepLimit();
    // Level 2 is among those that ask for energy on the map, so with none left a second entry that
    // got through would show up as a shop.
    data().setNumber(UserDataKey::Power, 0);
    // Called directly, because the open popup keeps a tap from reaching the button.
    map().clickLevelBtnEvent(2);
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::SkillSelect));
    EXPECT_EQ(session().currentLevel(), 9);
    EXPECT_EQ(data().levelStepLimit(), steps);
    EXPECT_TRUE(session().flag(TempDataType::SkillSelectOpen));
}

TEST_F(HallMap, EnteringALevelTakesAnOpenShopAway) {
    startAt(9);
    open("diamond_item_bg");
    map().clickLevelBtnEvent(9);
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::SkillSelect));
    // The flag has to go down together with the popup, even though the shop was not closed by its
    // own button.
    EXPECT_FALSE(session().flag(TempDataType::DiamondShopOpen));
}

TEST_F(HallMap, AWinLeadsOnToTheNextLevelUpToLevelSeven) {
    struct Case {
        int level;
        const char* upgradeGuideDone;
        bool enters;
    };
    // Level 7 appears twice because its role guide takes precedence: while that is still to come,
    // the win does not lead on. Level 8 is past the limit whatever the guide says.
    for (const Case& c : {Case{2, "0", true}, Case{7, "0", false}, Case{7, "1", true}, Case{8, "1", false}}) {
        SCOPED_TRACE(c.level);
        startAt(c.level, {{"upgrade_guide", c.upgradeGuideDone}});
        // Set before the revisit, since the map acts on the win as it is built.
        session().updateTempData(TempDataType::LevelJustWon, true);
        revisit();
        EXPECT_EQ(game->isOpen(LayerType::SkillSelect), c.enters);
        // Leading on uses the win up; where nothing was entered, the flag stays raised.
        EXPECT_EQ(session().flag(TempDataType::LevelJustWon), !c.enters);
    }
}

TEST_F(HallMap, TheRoleGuideAllowsNothingButTheRoleButton) {
    // Level 7 with the guide not yet done is what starts it; the value given here replaces the
    // fixture's "1".
    startAt(7, {{"upgrade_guide", "0"}});
    EXPECT_TRUE(game->isShown("spotlight"));
    EXPECT_TRUE(session().flag(TempDataType::UpgradeGuideRunning));
    EXPECT_LT(nearestFingertipTo("role_btn"), game->node("role_btn").worldBox().width / 2);
    for (const char* stilled : {"level_btn7", "power_item_bg", "diamond_item_bg", "setting_btn", "share_btn"})
        game->tap(stilled);
    EXPECT_THAT(game->popups(), IsEmpty());

    open("role_btn");
    // Opening the role hub must take the spotlight off the map, not merely hide it.
    EXPECT_EQ(map().childByName("spotlight"), nullptr);
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::RoleHub));
}

TEST_F(HallMap, TheRoleButtonsDotStaysOutOfItsGuidesRing) {
    startAt(7, {{"upgrade_guide", "0"}, {"diamond", "9000"}});
    // Without a skill to upgrade the dot would be hidden anyway, and the check below would prove
    // nothing.
    ASSERT_GT(data().haveRoleCanUpgrade(), 0);
    game->wait(3);
    EXPECT_FALSE(game->isShown("role_btn/dot"));

    open("role_btn");
    // The dot is not expected at once; the map gets time to refresh it after the guide has ended.
    game->wait(1.5);
    EXPECT_TRUE(game->isShown("role_btn/dot"));
}

// Offers and gifts

TEST_F(HallMap, TheSaleIconGivesItsPlaceToTheFirstPurchase) {
    // An unmade first purchase brings its offer up at the start, so it is closed before the icon
    // is looked at.
    startAt(9, {{"first_charge", "0"}});
    closeOffers();
    EXPECT_EQ(game->picture("sale_icon"), "first_icon.png");
    EXPECT_FALSE(game->isShown("sale_time") || game->isShown("first_bag"));
    open("sale_icon");
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::NewPlayerBag));
    closeOffers();

    constexpr int kUntilTheEveningSale = 11 * 3600;
    // Moving the clock alone is not relied on: the map is built anew to choose its icon for the
    // new time.
    game->moveClock(kUntilTheEveningSale);
    revisit();
    EXPECT_EQ(game->picture("sale_icon"), "limit_icon.png");
    // Matches 01:50 to 01:59, so a little time may pass before the text is read.
    EXPECT_THAT(game->text("sale_time"), ::testing::StartsWith("01:5"));
    // The sale has taken over the icon, so the first purchase gets a button of its own until it is
    // made.
    EXPECT_TRUE(game->canTap("first_bag"));
    open("sale_icon");
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::LimitSaleBag));
    closeOffers();

    // With the counter at 6 and the first purchase made, the sale opens without a tap and the
    // counter starts again at 1.
    data().setNumber(UserDataKey::LimitCountLevel, 6);
    data().setFlag(UserDataKey::FirstCharge, true);
    revisit();
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::LimitSaleBag));
    EXPECT_EQ(game->value("limit_count_level"), "1");
    EXPECT_FALSE(game->isShown("first_bag"));
}

TEST_F(HallMap, WinsBringTheFirstPurchaseBackEarlyAndLossesLater) {
    struct Case {
        int level;
        TempDataType counter;
        int count;
        bool offered;
    };
    using enum TempDataType;
    // At level 23 wins are what count, and the fourth brings the offer back, while even nine
    // losses do nothing. At level 24 three losses are enough.
    for (const Case& c : {Case{23, GiftWinCount, 4, true}, Case{23, GiftWinCount, 3, false},
                          Case{23, GiftLossCount, 9, false}, Case{24, GiftLossCount, 3, true}}) {
        startAt(c.level, {{"first_charge", "0"}});
        // The start shows the offer too. It must be closed first, so that an open one after the
        // revisit comes from the counter.
        closeOffers();
        session().updateTempData(c.counter, c.count);
        revisit();
        EXPECT_EQ(game->isOpen(LayerType::NewPlayerBag), c.offered) << c.level << ", " << c.count;
        // Showing the offer clears the counter; otherwise the count is kept.
        EXPECT_EQ(session().number(c.counter), c.offered ? 0 : c.count);
    }
}

TEST_F(HallMap, AGiftRoleWaitsForTheLoginAwardAndIsGivenOnce) {
    // The login award is still pending here, so level 17 alone must not hand out the role yet.
    startAt(17, {{"loginAwardFlag", "1"}});
    closeOffers();
    EXPECT_EQ(game->value("role_four"), "0");

    revisit();
    // The popup comes some time after the map is built, so the game runs until it opens, for 3
    // seconds at most.
    ASSERT_TRUE(game->waitUntil([&] { return game->isOpen(LayerType::GetRole); }, 3));
    game->wait(0.5);
    EXPECT_EQ(game->find("gift_role"), nullptr);
    EXPECT_THAT(game->text("cnt"), ::testing::ContainsRegex("17.*Viola"));
    EXPECT_EQ(game->picture("portrait"), "ui/hall_menu/gift_purple.png");
    game->tap("assure_btn");
    EXPECT_THAT(game->popups(), IsEmpty());

    restart();
    // Waits as long as the gift was given to appear above, so a second one would be seen.
    game->wait(3);
    EXPECT_THAT(game->popups(), IsEmpty());
    // The values are texts, so this joins them: "1" for the role and "1" for its first skill give
    // "11".
    EXPECT_EQ(game->value("role_four") + game->value("role_four_skill_one"), "11");
}

} // namespace
} // namespace vork::test
