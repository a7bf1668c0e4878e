/*
 * Plays the shop's offers through the real game and compares what each one gives with what its
 * screen promises. Each test starts from an empty hall and opens offers with `open`, which also
 * takes the snapshot that `gains` subtracts, so amounts count from the latest opening. Taps then
 * go to named widgets, and the tests look at the stocks, the popups still open and the recorded
 * host calls. The promised amounts are mostly read off the screen, so retuning an offer need not
 * break its test.
 */
#include "shop/GiftBags.h"
#include "shop/ShopFixture.h"
#include "support/Sale.h"

namespace vork {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Offers : public test::ShopTest {
protected:
    /// What a player reads off a screen: every "+n" that stands beside an icon of a stock.
    static void readPromises(const Node& node, Gains& promised) {
        // The values are storage keys that `gains` also looks at; a key that it does not compare
        // could never match a promise.
        const StringMap stockOfIcon = {
            {"ui/icon/diamond.png", "diamond"},          {"ui/icon/energy_max.png", "max_power"},
            {"ui/icon/rose_red.png", "xiancao"},         {"ui/icon/rose_white.png", "xianguo"},
            {"ui/icon/shuffle.png", "prop_refresh_num"}, {"ui/icon/hammer.png", "prop_clear_num"},
            {"ui/icon/rainbow.png", "prop_change_num"},  {"ui/icon/potion.png", "prop_skill_num"}};
        std::string stock;
        // The stock found last holds for the later siblings, so an icon must come before its
        // amount. Each level of the tree starts without one.
        for (const Node* child : node.children()) {
            const auto* widget = dynamic_cast<const ui::Widget*>(child);
            if (widget && stockOfIcon.contains(widget->picture()))
                stock = stockOfIcon.at(widget->picture());
            // `std::stoi` takes the plus sign too: "+50" adds 50, and a second "+50" beside the
            // same icon makes 100.
            if (widget && !stock.empty() && widget->text().starts_with('+'))
                promised[stock] += std::stoi(widget->text());
            readPromises(*child, promised);
        }
    }
};

TEST_F(Offers, ClosingGivesNothingAndTakingGivesWhatIsShownOnce) {
    using enum LayerType;
    for (const LayerType offer :
         {ChangSaleBag, HitLevelBag, LimitSaleBag, GoonBag, NewPlayerBag, LuckRoleBag, RoleUnlockBag}) {
        SCOPED_TRACE(static_cast<int>(offer));
        startInEmptyHall();
        test::runSale(1, 0, 0);
        session().updateTempData(TempDataType::RoleUpOpener, RoleUpOpener::SkillSelect);
        session().setTempRole(RoleColorType::Red, 1);
        // Refusing to go on loses a level, which is played through elsewhere.
        if (offer != GoonBag) {
            open(offer);
            game->tap("close");
            EXPECT_FALSE(game->isOpen(offer));
            EXPECT_THAT(gains(), IsEmpty());
        }

        // Opening again takes a new snapshot, so whatever came before does not count.
        open(offer);
        Gains promised;
        readPromises(game->node("root_bg"), promised);
        // Without this, an offer that shows and gives nothing would pass, as two empty maps are
        // equal.
        ASSERT_THAT(promised, testing::Not(IsEmpty()));
        game->tap("assure_btn");
        if (game->isOpen(offer))
            tapAgain("assure_btn");
        game->wait(1.2);
        EXPECT_EQ(gains(), promised);
        EXPECT_FALSE(game->isOpen(offer));
    }
}

TEST_F(Offers, EachDiamondPackGivesItsAmountAsOftenAsAsked) {
    startInEmptyHall();
    open(LayerType::DiamondShop);
    int promised = 0;
    // "item3" comes twice to show that a pack can be bought again while the shop stays open.
    for (const std::string item : {"item1", "item2", "item3", "item4", "item5", "item3"}) {
        promised += std::stoi(game->text(item + "/amount"));
        game->tap(item + "/assure");
        EXPECT_EQ(gains(), (Gains{{"diamond", promised}})) << item;
    }
    EXPECT_THAT(takeCallsTo("showToast"), Contains("You got 960 diamonds!"));
    game->tap("close");
    EXPECT_THAT(game->popups(), IsEmpty());
}

TEST_F(Offers, TheSaleCountsDownAndWithdrawsItsButton) {
    startInEmptyHall();
    test::runSale(1, 5, 9);
    open(LayerType::LimitSaleBag);
    // `open` lets half a second pass, in which the clock may tick once from 09 to 08.
    EXPECT_THAT(game->text("limit_time"), testing::MatchesRegex("01:05:0[89]"));
    EXPECT_TRUE(game->canTap("assure_btn"));

    test::runSale(0, 0, 1);
    game->wait(4);
    EXPECT_EQ(game->text("limit_time"), "00:00:00");
    EXPECT_FALSE(game->isShown("assure_btn"));
}

TEST_F(Offers, TheGiftBagDialogShowsAndGivesTheBagOfItsType) {
    using enum LayerType;
    const std::tuple<LayerType, std::string, int> bags[] = {
        {VipBag, "vip", 50}, {ExpBag, "exp", 10}, {ChangSaleBag, "chang", 350}, {LimitSaleBag, "limit", 960}};
    startInEmptyHall();
    test::runSale(1, 0, 0);
    for (const auto& [type, card, diamonds] : bags) {
        // The other two types are set on a dialog that was opened as `VipBag`. The cast to a
        // reference throws if another popup is on top.
        const bool isRouted = type == VipBag || type == ExpBag;
        open(isRouted ? type : VipBag);
        if (!isRouted)
            dynamic_cast<BagShopLayer&>(*LayerManager::getInstance().openPopups().back()).setDialogType(type);
        EXPECT_EQ(game->picture("cnt"), "ui/bag_layer/bag_" + card + "_cnt.png");
        EXPECT_EQ(game->isShown("root/time_tip"), type == LimitSaleBag);
        game->tap("assure_btn");
        EXPECT_EQ(gains()["diamond"], diamonds);
        EXPECT_THAT(game->popups(), IsEmpty());
    }
}

TEST_F(Offers, TurningTheFirstGiftDownIsReportedOnce) {
    startInEmptyHall();
    // Both rounds run in one game, since the second must remember the first. `open` drops the
    // calls made while opening, so only those of closing are counted.
    for (const long expected : {1, 0}) {
        session().updateTempData(TempDataType::DailyPopupsPending, true);
        open(LayerType::NewPlayerBag);
        EXPECT_FALSE(session().flag(TempDataType::DailyPopupsPending));
        game->tap("close");
        EXPECT_THAT(game->takeCalls(), Contains(Contains("First_Charge")).Times(expected));
    }
}

} // namespace
} // namespace vork
