/*
 * Plays the screen of nine boxes in the running game by touches and game time, and checks the
 * player's values, the popups and the save. Each test calls visit, which starts the game from a
 * prepared save, swaps in one-entry prize tables and opens the screen. A touched box spends a key
 * and draws at once, but its prize is credited only after an animation, so the waits decide which
 * moment a test sees. Once the last key is spent and its prize paid, from level 8 on, the other
 * boxes are revealed and offered together for diamonds.
 */
#include "data/GameDataManager.h"
#include "lottery/BaoXiangLayer.h"
#include "lottery/LotteryManager.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace vork {
namespace {

using ::testing::ElementsAre;

class TreasureBoxes : public test::GameTest {
protected:
    /// Opens the boxes for a player at level 12, where three keys cost 25 diamonds. Every plain draw gives `prize`
    /// and every surprise `surprise`; none is due unless `saved` says so.
    void visit(StringMap saved, const std::string& prize = "XC-25", const std::string& surprise = "ZS-15") {
        // Insert leaves existing keys alone, so what the test passes wins over these defaults. The
        // skill owned here keeps the scripted gift of level 6 from taking the place of the prize.
        saved.insert({{"passLevel", "12"},
                      {"key", "1"},
                      {"diamond", "100"},
                      {"xiancao", "0"},
                      {"xianguo", "0"},
                      {"upgrade_guide", "1"},
                      {"role_two_skill_one", "1"},
                      {"surprise_need_step", "99"}});
        start(saved);
        game->wait(1);
        closeOffers();
        // Closing the login award has added its diamonds.
        GameDataManager::getInstance().updateUserData(UserDataKey::Diamond, saved["diamond"]);
        // A weight of 1000 covers every number, so the single entry is always hit. The surprise
        // entry is also marked as one and sets the next surprise three steps later.
        LotteryManager::getInstance().setOrginLotteryData({{prizeListKey(toInt(saved["passLevel"])), prize + "-1000-0"},
                                                           {surpriseListKey(2), surprise + "-1000-1-3"}});
        game->open(LayerType::BaoXiang);
        game->wait(1.2);
        // Drops the host calls made so far, so that a test sees only those that it causes.
        game->takeCalls();
    }

    void touchBox(int number) { game->touch(game->node(face(number)).worldPosition()); }
    static std::string face(int number) { return "item_cnt_" + std::to_string(number); }
    int number(const std::string& key) const { return toInt(game->value(key)); }

    // An opened box hides its item_bg node, so the count falls from 9 to 0 as boxes are opened or
    // revealed.
    int closedBoxes() const {
        int closed = 0;
        for (int box = 1; box <= 9; ++box)
            closed += game->isShown("item_bg_" + std::to_string(box));
        return closed;
    }

    /// Spends the last key and waits for the offer of the other boxes.
    void drawUntilOffer() {
        // Meant for a player with exactly one key: the offer comes only when none is left.
        touchBox(1);
        ASSERT_TRUE(game->waitUntil([&] { return game->isShown("allBtn"); }, 8));
    }

    void waitFor(LayerType popup) {
        // A failed assertion leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(game->waitUntil([&] { return game->isOpen(popup); }, 5));
        game->wait(1.4);
    }
};

TEST_F(TreasureBoxes, KeysOpenBoxesAndThePrizesAreSavedOnLeaving) {
    visit({{"key", "2"}, {"passLevel", "6"}});
    EXPECT_FALSE(game->canTap("back"));
    touchBox(5);
    // The second touch finds the box already open and must not spend the other key.
    touchBox(5);
    EXPECT_EQ(number("key"), 1);
    game->wait(1);
    touchBox(9);
    EXPECT_EQ(game->text(face(5) + "/item_num"), "25");

    // The number on the screen climbs in steps while the balance still stands at its old value.
    ASSERT_TRUE(game->waitUntil([&] { return game->text("red_rose_num") == "10"; }, 5));
    EXPECT_EQ(number("xiancao"), 0) << "credited with the last step of the count";
    game->wait(3);
    EXPECT_EQ(game->text("red_rose_num"), "50");
    EXPECT_EQ(closedBoxes(), 7) << "no reveal below level 8";

    touchBox(1);
    EXPECT_EQ(takeCallsTo("playEffect").back(), "sound/page_close.mp3");
    game->tap("back");
    game->wait(0.5);
    EXPECT_FALSE(game->isOpen(LayerType::BaoXiang));
    EXPECT_EQ(savedValue("xiancao"), "50");
    EXPECT_EQ(savedValue("key"), "0");
    EXPECT_EQ(savedValue("diamond"), "100");
}

TEST_F(TreasureBoxes, EveryPlainPrizeIsCreditedAndFreesTheWayOut) {
    const struct {
        // XC-0 pays nothing and QQ names no known prize. Both must still end the draw, or the
        // player could not leave.
        const char* prize;
        const char* key;
        int gain;
    } cases[] = {{"XG-7", "xianguo", 7},    {"ZS-3", "diamond", 3}, {"TLS-1", "power", 1},
                 {"TLX-2", "max_power", 2}, {"XC-0", "xiancao", 0}, {"QQ-9", "xiancao", 0}};
    for (const auto& [prize, key, gain] : cases) {
        SCOPED_TRACE(prize);
        visit({{"passLevel", "6"}, {"max_power", "40"}}, prize);
        // Full energy is never drawn, so TLS needs room below the limit of 40. The change comes
        // before the balance is read, so that it does not count as gain.
        GameDataManager::getInstance().setNumber(UserDataKey::Power, 1);
        const int before = number(key);
        touchBox(3);
        game->wait(4.5);
        EXPECT_EQ(number(key), before + gain);
        game->tap("back");
        EXPECT_FALSE(game->isOpen(LayerType::BaoXiang));
    }
}

TEST_F(TreasureBoxes, ASurpriseHoldsTheScreenUntilItsCardIsConfirmedAndPaid) {
    for (const auto& [surprise, key, gain] : {std::tuple{"ZS-15", "diamond", 15}, {"TLX-1", "max_power", 1}}) {
        SCOPED_TRACE(surprise);
        visit({{"key", "2"}, {"surprise_need_step", "1"}}, "XC-25", surprise);
        const int before = number(key);
        touchBox(4);
        // The surprise has been drawn but not yet shown, and already no other box opens. The key
        // count below proves it.
        touchBox(6);
        waitFor(LayerType::LotterySurprise);
        EXPECT_EQ(game->text("bxs_award_num"), std::to_string(gain));
        EXPECT_EQ(number(key), before);

        game->tap("bxs_assure");
        // Confirming the card is not enough: boxes stay shut until the prize has been paid.
        touchBox(6);
        EXPECT_EQ(number("key"), 1);
        game->wait(2.5);
        EXPECT_EQ(number(key), before + gain);
        // The same touch now works and spends the second key.
        touchBox(6);
        EXPECT_EQ(number("key"), 0);
    }
}

TEST_F(TreasureBoxes, TheRevealWaitsForASurpriseDrawnJustAsAnotherPrizeLands) {
    visit({{"key", "2"}, {"surprise_need_step", "2"}});
    touchBox(1);
    // Brings the first prize close to landing, so that the second box is drawn while the first is
    // still on its way.
    game->wait(3.2);
    touchBox(2);
    ASSERT_TRUE(game->waitUntil([&] { return number("xiancao") == 25; }, 0.8));
    // No key is left and the first prize is paid, which would normally start the reveal. The
    // pending surprise must hold it back, along with the way out and the purchase of keys.
    EXPECT_FALSE(game->canTap("back"));
    game->tap("key_bg");
    EXPECT_EQ(number("key"), 0);
    EXPECT_EQ(number("lottery_total_num"), 2);

    waitFor(LayerType::LotterySurprise);
    game->tap("bxs_assure");
    ASSERT_TRUE(game->waitUntil([&] { return game->isShown("allBtn"); }, 5));
    // 100 and the surprise's 15: the tap on key_bg bought nothing.
    EXPECT_EQ(number("diamond"), 115);
}

TEST_F(TreasureBoxes, AWonSkillIsPresentedAndOwned) {
    visit({{"key", "2"}}, "JN-B2");
    touchBox(7);
    EXPECT_EQ(game->picture(face(7) + "/item_icon"), "blue_two_degree1_ok.png");
    waitFor(LayerType::RoleUp);
    EXPECT_EQ(CustomsManager::getInstance().getTempRoleColorType(), RoleColorType::Blue);
    EXPECT_EQ(number("role_three_skill_two"), 1);
    game->tap("assure_btn");
    game->wait(1);
    // The screen accepts touches again once the skill's popup is closed.
    touchBox(8);
    EXPECT_EQ(number("key"), 0);
}

TEST_F(TreasureBoxes, TheAllGetPaysEveryRevealedPrizeBeforeAnythingElseHappens) {
    // The touched box makes the first step and the eight revealed ones steps 2 to 9, so the draw
    // at step 8 is the surprise. That leaves seven plain prizes and one skill on offer.
    visit({{"surprise_need_step", "8"}}, "XC-25", "JN-P3");
    drawUntilOffer();
    EXPECT_EQ(game->text("all_zuan"), "Take all for 66 diamonds");
    EXPECT_EQ(closedBoxes(), 0);
    EXPECT_EQ(number("xiancao"), 25);

    game->tap("allBtn");
    // Neither leaving nor buying keys may come between the payment of 66 diamonds and the prizes
    // paid for.
    game->tap("back");
    game->tap("key_num_bg");
    game->wait(2.5);
    game->tap("back");
    game->wait(3);
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::BaoXiang));
    EXPECT_EQ(number("diamond"), 34);
    // One prize from the touched box and seven from the offer. The ninth box held the skill.
    EXPECT_EQ(number("xiancao"), 8 * 25);
    EXPECT_EQ(number("role_four_skill_three"), 1);
    // Once everything is paid, nine new boxes are dealt.
    EXPECT_EQ(closedBoxes(), 9);
    EXPECT_FALSE(game->isShown("allBtn"));
}

TEST_F(TreasureBoxes, BuyingKeysDuringTheRevealDealsAgainAndWithdrawsTheOffer) {
    visit({});
    touchBox(1);
    ASSERT_TRUE(game->waitUntil([&] { return closedBoxes() == 0; }, 8));
    game->tap("key_num_bg");
    // The first tap has already bought three keys for 25 diamonds. The second must not buy again,
    // so 75 are left.
    game->tap("key_bg");
    EXPECT_EQ(number("key"), 3);
    EXPECT_EQ(number("diamond"), 75);
    EXPECT_FALSE(game->waitUntil([&] { return game->isShown("allBtn"); }, 2));
    EXPECT_EQ(closedBoxes(), 9);
    touchBox(1);
    EXPECT_EQ(number("key"), 2);
}

TEST_F(TreasureBoxes, NineKeysEndInANewDealWithNothingToOffer) {
    visit({{"key", "9"}});
    for (int box = 1; box <= 9; ++box)
        touchBox(box);
    // With all nine boxes opened by keys there is nothing to reveal, so a new deal follows without
    // an offer.
    EXPECT_FALSE(game->waitUntil([&] { return game->isShown("allBtn"); }, 7));
    EXPECT_EQ(number("xiancao"), 9 * 25);
    EXPECT_EQ(closedBoxes(), 9);
}

TEST_F(TreasureBoxes, TooFewDiamondsOpenTheSaleAndPayNothing) {
    // One diamond short of the price of three keys, and short of the offer's price too.
    visit({{"diamond", "24"}});
    drawUntilOffer();
    for (const auto& [button, shop] : {std::pair{"allBtn", LayerType::ChangSaleBag},
                                       {"key_num_bg", LayerType::ChangSaleBag},
                                       {"diamond_di", LayerType::DiamondShop},
                                       {"power_di", LayerType::PowerShop}}) {
        SCOPED_TRACE(button);
        game->tap(button);
        waitFor(shop);
        // Each of these shops must know that it was opened from this screen, whichever button led
        // there.
        EXPECT_EQ(CustomsManager::getInstance().getCurrentPaySource(), PaySourceType::BaoXiang);
        game->tap("close");
        game->wait(1);
    }
    EXPECT_EQ(number("diamond"), 24);
    EXPECT_EQ(number("key"), 0);
    // The offer is still open after four visits to the shops.
    EXPECT_TRUE(game->canTap("allBtn"));
}

TEST_F(TreasureBoxes, ANewPlayerIsShownTheWayOutInsteadOfKeys) {
    visit({{"passLevel", "6"}, {"upgrade_guide", "0"}});
    touchBox(1);
    game->wait(4.5);
    EXPECT_TRUE(game->isShown("back/guide_hand"));
    EXPECT_FALSE(game->canTap("key_bg"));
    game->tap("back");
    EXPECT_EQ(savedValue("guide_lottery"), "1");
}

TEST_F(TreasureBoxes, PrizesInTheAirSurviveQuittingAndAreNeverPaidTwice) {
    visit({});
    drawUntilOffer();
    game->tap("allBtn");
    restart();
    // The game was left right after the payment, yet all eight revealed prizes are there besides
    // the first one.
    EXPECT_EQ(number("xiancao"), 9 * 25);

    visit({{"surprise_need_step", "1"}});
    touchBox(1);
    waitFor(LayerType::LotterySurprise);
    game->tap("bxs_assure");
    // Diamonds are credited in parts, so at 105 the first 5 of 15 are in and 10 are still on their
    // way.
    ASSERT_TRUE(game->waitUntil([&] { return number("diamond") == 105; }, 3));
    game->background();
    // Going to the background pays the rest at once. The animation that resumes afterwards must
    // not add it again, so the balance stays at 115.
    EXPECT_EQ(savedValue("diamond"), "115");
    game->foreground();
    game->wait(3);
    EXPECT_EQ(number("diamond"), 115);

    visit({});
    touchBox(1);
    // Replacing the scene destroys the screen before its prize has landed, and the prize must be
    // credited all the same.
    SceneManager::getInstance().replaceScene(SceneType::Hall);
    game->wait(0.5);
    EXPECT_EQ(number("xiancao"), 25);
}

TEST_F(TreasureBoxes, TheClosingRevealShowsMoreThanItPays) {
    visit({{"key", "0"}}, "XC-5");
    auto* screen = dynamic_cast<BaoXiangLayer*>(LayerManager::getInstance().openPopups().back());
    ASSERT_TRUE(screen);
    // Called directly: the player has no key, so no touch could open a box.
    screen->exeFlipItemEffect();
    game->wait(1.5);
    EXPECT_EQ(closedBoxes(), 0);
    // The table gives 5, but this reveal shows 7. None of it is credited, as the saved 0 shows.
    EXPECT_EQ(game->text(face(9) + "/item_num"), "7");
    game->wait(1);
    EXPECT_FALSE(game->isOpen(LayerType::BaoXiang));
    EXPECT_EQ(savedValue("xiancao"), "0");
}

} // namespace
} // namespace vork
