/*
 * Drives the role hub as a player would: a saved state is loaded, nodes are tapped by path, and
 * then texts, pictures, visibility, recorded calls and saved values are checked. Owned roles, the
 * purse and the upgrade guide's progress come from the saved values. Timing is part of the tests:
 * a tap without a wait hits a page that is still moving, while `tapAndWait` lets the motion end
 * first. Several guide tests share `startGuide`, which leaves the first green skill's own screen
 * open above the hub.
 */
#include "RoleScreensTest.h"

#include "engine/scene/Director.h"
#include "roles/Skill.h"
#include "screens/common/Guide.h"
#include "shell/LayerManager.h"

namespace vork {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum LayerType;

class RoleHubTest : public test::RoleScreensTest {
protected:
    /// The colour whose tab is uncovered, provided that its page is the one on the screen.
    std::string shownColor() const {
        // A hidden `unclick` picture marks the selected tab, and the fourth slot's button serves
        // as the probe for the page itself. When no colour passes both checks the result is empty,
        // which matches no colour word and so fails the caller's comparison.
        for (const Role& role : kRoles) {
            const std::string word(role.word);
            if (!game->isShown(word + "_role/unclick") && game->canTap(word + "_page/role_four_item_bg/upgrade"))
                return word;
        }
        return {};
    }

    // The position is relative to the slot, so names in different slots and on different pages can
    // be compared directly.
    float nameX(const std::string& slot) const { return game->node(slot + "/role_name").position().x; }

    // `insert` keeps keys that are already there, so the caller's values win over these two, and
    // these win over the level 9 and the finished guide that `startWith` adds later.
    void startGuide(StringMap saved) {
        saved.insert({{"passLevel", "7"}, {"upgrade_guide", "0"}});
        openHub(std::move(saved));
        game->wait(2);
        tapAndWait("green_page/role_one_item_bg/upgrade");
    }
};

TEST_F(RoleHubTest, SlotsShowWhatThePlayerHas) {
    // Three states are set up: skill two is active at degree 12, green skill three is not active,
    // and red skill one is active while `role_five` itself is not stored. The last two must look
    // the same.
    openHub({{"role_one_skill_two", "1"}, {"role_one_skill_two_degree", "12"}, {"role_five_skill_one", "1"}});

    const std::string active = "green_page/role_two_item_bg";
    EXPECT_EQ(game->text(active + "/role_name"), "Acorn Clover");
    EXPECT_EQ(game->text(active + "/degree_num"), "12");
    EXPECT_EQ(game->picture(active + "/role_icon"), "green_two_degree3_ok.png");
    EXPECT_TRUE(game->isShown(active + "/upgrade"));
    EXPECT_FALSE(game->isShown(active + "/lock"));

    // The red skill is active, but its role is not owned.
    for (const auto& [slot, picture] : StringMap{{"green_page/role_three_item_bg", "green_three_degree5_no.png"},
                                                 {"red_page/role_one_item_bg", "red_one_degree5_no.png"}}) {
        EXPECT_EQ(game->picture(slot + "/role_icon"), picture);
        EXPECT_EQ(game->text(slot + "/role_name"), "Locked");
        // A locked slot's name sits 30 units to the left of an active one's.
        EXPECT_EQ(nameX(slot), nameX(active) - 30);
        EXPECT_TRUE(game->isShown(slot + "/lock") && game->isShown(slot + "/statBg"));
        EXPECT_FALSE(game->isShown(slot + "/upgrade") || game->isShown(slot + "/degree_bg"));
    }
}

TEST_F(RoleHubTest, TabsArrowsAndSwipesTurnThePages) {
    openHub({});
    EXPECT_EQ(shownColor(), "green");
    tapAndWait("arrow_right");
    EXPECT_EQ(shownColor(), "blue");
    tapAndWait("purple_role", 1);
    EXPECT_EQ(shownColor(), "purple");
    EXPECT_EQ(game->picture("bg_effect"), "ui/role_total_layer/rup_bg_purple.png");
    // Purple is the first page, so there is nothing further to the left.
    EXPECT_FALSE(game->isShown("arrow_left"));

    tapAndWait("blue_role");
    // Drops the calls recorded so far, so that the sound found below can only come from the swipe.
    game->takeCalls();
    game->swipe({380, 480}, {100, 480});
    game->wait(0.5);
    EXPECT_THAT(takeCallsTo("playEffect"), ElementsAre("sound/page_close.mp3"));
    tapAndWait("arrow_right");
    EXPECT_EQ(shownColor(), "yellow");
    // The swipe ran across the page's slots, yet it must not have counted as a tap on one of them.
    EXPECT_THAT(game->popups(), ElementsAre(RoleHub));
}

TEST_F(RoleHubTest, ASlotOnTheOutgoingPageOpensItsOwnSkill) {
    openHub({});
    // There is no wait here, so the next tap lands while the green page is still sliding out.
    game->tap("arrow_left");
    game->tap("green_page/role_one_item_bg");
    ASSERT_TRUE(game->isOpen(RoleUp));
    EXPECT_EQ(game->text("headerRoot/role_name"), "Blade Clover");
}

TEST_F(RoleHubTest, TheUpgradeThatEmptiesThePurseEndsThePulseAndTheBadges) {
    // The first upgrade costs 40 red roses, so this purse pays for exactly one, and with no
    // diamonds nothing can make up for the second.
    openHub({{"xiancao", "40"}, {"diamond", "0"}});
    // The reference is used again after the upgrade, so the hub has to refresh this node in place
    // rather than build a new one.
    const Node& button = game->node("green_page/role_one_item_bg/upgrade");
    EXPECT_GT(button.scaleX(), 1);
    EXPECT_TRUE(game->isShown("green_role/role_dot"));
    EXPECT_EQ(game->text("green_role/skill_num"), "1");

    tapAndWait("green_page/role_one_item_bg");
    tapAndWait("upPage/upgrade");
    tapAndWait("close");
    EXPECT_EQ(button.scaleX(), 1);
    EXPECT_FALSE(game->isShown("green_role/role_dot"));
    EXPECT_EQ(game->text("green_page/role_one_item_bg/degree_num"), "2");
    EXPECT_EQ(game->text("header_root/xiancao_num"), "0");

    tapAndWait("back");
    EXPECT_FALSE(game->isShown("role_btn/dot"));
}

TEST_F(RoleHubTest, UnlockingASkillOrTakingTheGiftMovesNoOtherName) {
    openHub({});
    const float activeX = nameX("green_page/role_one_item_bg");
    // Follows one offer to its end: the slot opens the unlock bag, the first confirmation replaces
    // that with the skill's screen, and the second returns to the hub.
    const auto takeOffer = [this](std::string_view slot) {
        tapAndWait(slot);
        ASSERT_TRUE(game->isOpen(RoleUnlockBag));
        tapAndWait("assure_btn", 1.2);
        ASSERT_THAT(game->popups(), ElementsAre(RoleHub, RoleUp));
        tapAndWait("assure_btn");
    };

    takeOffer("green_page/role_four_item_bg/upgrade");
    EXPECT_EQ(nameX("green_page/role_one_item_bg"), activeX);

    tapAndWait("red_role");
    takeOffer("red_page/role_three_item_bg");
    EXPECT_EQ(shownColor(), "red");
    EXPECT_EQ(game->picture("red_page/role_three_item_bg/role_icon"), "red_three_degree1_ok.png");
    EXPECT_EQ(nameX("red_page/role_three_item_bg"), activeX);
    // A locked neighbour on the same page keeps its 30 unit shift, so the move applies to the
    // unlocked slot alone.
    EXPECT_EQ(nameX("red_page/role_one_item_bg"), activeX - 30);
}

TEST_F(RoleHubTest, TheLuckyBagTurnsToItsSkillAndGoesWithTheLastOne) {
    StringMap allButOne;
    // The empty suffix yields the role's own key, so 5 roles with 4 suffixes give 20 entries.
    for (const std::string role : {"role_one", "role_two", "role_three", "role_four", "role_five"})
        for (const char* suffix : {"", "_skill_one", "_skill_two", "_skill_three"})
            allButOne[role + suffix] = "1";
    // This has to follow the loop, which would otherwise set it back to "1". It leaves blue skill
    // two as the one skill the bag can give.
    allButOne["role_three_skill_two"] = "0";
    openHub(allButOne);

    tapAndWait("luck_bag");
    tapAndWait("assure_btn", 2);
    tapAndWait("assure_btn");
    EXPECT_EQ(shownColor(), "blue");
    EXPECT_TRUE(game->isShown("blue_page/role_two_item_bg/upgrade"));
    EXPECT_FALSE(game->isShown("luck_bag"));
}

TEST_F(RoleHubTest, TheGuideLeadsThroughOneUpgradeAndBack) {
    openHub({{"passLevel", "7"}, {"upgrade_guide", "0"}, {"xiancao", "100"}});
    EXPECT_FALSE(game->isShown("luck_bag"));
    // This tap on the slot has to be ignored; the popup check below would show the skill's screen
    // if it had opened.
    game->tap("green_page/role_one_item_bg");
    game->wait(2);
    for (const char* other : {"back", "power_item_bg", "red_role", "arrow_right", "green_page/role_two_item_bg"})
        tapAndWait(other, 0.3);
    EXPECT_THAT(game->popups(), ElementsAre(RoleHub));
    EXPECT_EQ(shownColor(), "green");

    tapAndWait("green_page/role_one_item_bg/upgrade");
    // The button stays blocked until the guide on this screen has started.
    EXPECT_FALSE(game->canTap("upPage/upgrade"));
    const auto swipeToInfoPage = [this] {
        game->swipe({400, 340}, {80, 340});
        game->wait(2);
    };
    // While the guide runs the swipe must not turn the page, so the upgrade button remains within
    // reach. The same swipe after the upgrade does turn it.
    swipeToInfoPage();
    EXPECT_FALSE(game->canTap("close"));
    ASSERT_TRUE(game->canTap("upPage/upgrade"));
    tapAndWait("upPage/upgrade", 2.5);
    EXPECT_EQ(game->find("spotlight"), nullptr);
    swipeToInfoPage();
    EXPECT_FALSE(game->canTap("upPage/upgrade"));

    game->takeCalls();
    tapAndWait("close");
    EXPECT_THAT(takeCallsTo("event"), ElementsAre("First_Guide"));
    // The guide now leads to the back button, so the slot no longer responds.
    EXPECT_FALSE(game->canTap("green_page/role_one_item_bg"));
    // Before the spotlight has opened.
    tapAndWait("back", 2);
    EXPECT_THAT(game->popups(), IsEmpty());
    EXPECT_EQ(savedValue("upgrade_guide"), "1");
    EXPECT_EQ(savedValue("role_one_skill_one_degree"), "2");
}

TEST_F(RoleHubTest, TheGuideTrapsNobodyWhoCannotUpgrade) {
    // Without diamonds the upgrade cannot be paid, so the guided tap ends in a shop. Once that is
    // closed the player must be able to leave.
    startGuide({{"diamond", "0"}});
    game->wait(2);
    tapAndWait("upPage/upgrade");
    ASSERT_TRUE(game->isOpen(ChangSaleBag));
    tapAndWait("close");
    EXPECT_TRUE(game->canTap("headerRoot/close"));

    // Degree 20 is the last one, so there is no upgrade to guide to, but the guide must still be
    // stored as finished on the way out.
    startGuide({{"role_one_skill_one_degree", "20"}});
    EXPECT_EQ(game->find("spotlight"), nullptr);
    tapAndWait("close");
    tapAndWait("back");
    EXPECT_EQ(savedValue("upgrade_guide"), "1");
}

TEST_F(RoleHubTest, TheUpgradeGuidesFingerStaysOnItsButtonAndOffTheCaption) {
    startGuide({});
    game->wait(2);
    const Rect button = game->node("upPage/upgrade").worldBox();
    const auto& caption = dynamic_cast<const ui::Text&>(game->node("upPage/upgrade/caption"));
    // The caption's words, as wide as they are drawn, centred in its area.
    const Ref<ui::Text> words = make<ui::Text>(caption.text(), caption.style().font, caption.style().fontSize);
    const float wordsRight = caption.worldBox().center().x + words->size().width / 2;
    // Sixty steps of 1/60 second cover one second of the hand's movement, checked frame by frame.
    for (int frame = 0; frame < 60; ++frame, game->wait(1.0 / 60)) {
        const auto& hand = dynamic_cast<const GuideHand&>(game->node("guide_hand"));
        EXPECT_TRUE(button.contains(hand.fingertip())) << "frame " << frame;
        EXPECT_GT(hand.worldBox().x, wordsRight) << "frame " << frame;
    }
}

TEST_F(RoleHubTest, TheUpgradeGuidesOwlLeavesTheRoseCostAndThePowerInView) {
    startGuide({});
    game->wait(2);
    ASSERT_THAT(game->text("guide_text"), ::testing::EndsWith("Tap Upgrade!"));
    const Rect dialog = game->node("guide_dialog").worldBox();
    EXPECT_TRUE(game->node("root").worldBox().contains(dialog.center()));
    // Counts the nodes that were really compared. Hidden ones are skipped, and without the minimum
    // of 6 out of 7 the loop could pass without checking anything.
    int shown = 0;
    for (const char* spoken : {"upPage/xiancao_icon", "upPage/xiancao_degree", "upPage/xianguo_icon",
                               "upPage/xianguo_degree", "upPage/zuan_di", "attack_item_bg", "upPage/upgrade"})
        if (game->isShown(spoken)) {
            ++shown;
            EXPECT_FALSE(dialog.intersects(game->node(spoken).worldBox())) << spoken;
        }
    EXPECT_GE(shown, 6);
}

TEST_F(RoleHubTest, TheWayBackGuidesHandStaysOnTheScreenAndReachesTheButton) {
    startGuide({});
    game->wait(2);
    tapAndWait("upPage/upgrade", 2.5);
    tapAndWait("close", 1.6);
    const Rect screen = Director::instance().visibleRect();
    const Rect back = game->node("back").worldBox();
    // The hand moves, so its fingertip needs to touch the button in at least one frame, whereas
    // its box has to stay on the screen in all of them.
    bool reaches = false;
    for (int frame = 0; frame < 60; ++frame, game->wait(1.0 / 60)) {
        const auto& hand = dynamic_cast<const GuideHand&>(game->node("guide_hand"));
        const Rect box = hand.worldBox();
        EXPECT_TRUE(box.x >= screen.x && box.right() <= screen.right() && box.y >= screen.y &&
                    box.top() <= screen.top())
            << "frame " << frame;
        reaches = reaches || back.contains(hand.fingertip());
    }
    EXPECT_TRUE(reaches);
}

TEST_F(RoleHubTest, TheFirstGatePointsAtTheYellowSkillOnce) {
    startWith({{"passLevel", "11"}, {"role_two", "1"}, {"role_two_skill_one", "1"}});
    // The gate's level is put into the session by hand, because the popup is opened directly here
    // instead of by playing up to it.
    session().updateTempData(TempDataType::GateLevel, 11);
    LayerManager::getInstance().replaceLayer(session().getTempLayer(), LockLevel);
    game->wait(0.6);
    tapAndWait("lock_button", 1);
    EXPECT_EQ(shownColor(), "yellow");
    EXPECT_TRUE(game->isShown("guide_hand"));
    tapAndWait("yellow_page/role_one_item_bg");
    EXPECT_EQ(game->find("guide_hand"), nullptr);

    tapAndWait("close");
    tapAndWait("back");
    // An ordinary visit from the hall starts on green again, so the yellow target must not outlast
    // the gate's visit.
    tapAndWait("role_btn");
    EXPECT_EQ(shownColor(), "green");
}

TEST_F(RoleHubTest, AVisitLeavesNothingBehind) {
    startWith({});
    game->wait(2);
    // Taken after two seconds in the hall, so that nodes from the start do not blur the
    // comparison.
    const int nodes = Node::liveCount();
    tapAndWait("role_btn");
    tapAndWait("green_page/role_one_item_bg");
    tapAndWait("close");
    tapAndWait("back");
    EXPECT_EQ(Node::liveCount(), nodes);
}

} // namespace
} // namespace vork
