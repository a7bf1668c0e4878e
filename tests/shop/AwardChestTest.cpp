#include "lottery/LotteryManager.h"
#include "shop/ChestOpener.h"
#include "shop/ShopFixture.h"

namespace vork {
namespace {

// Plays the screen beneath the chest and counts the calls it gets back, so that a missing or
// doubled call shows up.
struct WonScreen : Node, ChestOpener {
    Vec2 getThingPoint(HeaderCounter) const override { return {240, 780}; }
    void refreshView() override { ++refreshes; }
    void dealCollEffect() override { ++handBacks; }

    int refreshes = 0;
    int handBacks = 0;
};

class AwardChest : public test::ShopTest {
protected:
    void openChest(std::uint32_t seed = 1) {
        startInEmptyHall({{"passLevel", "30"}, {"lottery_total_num", "40"}}, seed);
        won = make<WonScreen>();
        // The session must know the screen before the chest opens, as this is how the chest finds
        // whom to report to.
        session().setTempLayer(won);
        LotteryManager::getInstance().reInitAwardInfo();
        open(LayerType::AwardChest);
    }

    struct Shown {
        Gains stocks;
        std::vector<const Skill*> skills;
    };

    // Recognises prizes by picture. Amounts of the same stock are added up, since several items
    // may show it; a token without an entry in stockOfKind is passed over. Checking surpriseIcon
    // as well finds prizes shown under that picture.
    Shown shownPrizes() const {
        const StringMap stockOfKind = {{"XC", "xiancao"}, {"XG", "xianguo"}, {"ZS", "diamond"}, {"TLX", "max_power"}};
        Shown shown;
        for (const std::string item : {"item_1", "item_2", "item_3", "item_4", "item_5"}) {
            const std::string picture = game->picture(item + "/item_icon");
            for (const CurrencyPrize& prize : currencyPrizes()) {
                const std::string stock = textOf(stockOfKind, std::string(prize.token));
                if (!stock.empty() && (picture == prize.itemPicture || picture == prize.surpriseIcon))
                    shown.stocks[stock] += toInt(game->text(item + "/item_num"));
            }
            for (const Skill& skill : allSkills())
                if (picture == skill.gradePicture(1))
                    shown.skills.push_back(&skill);
        }
        return shown;
    }

    Ref<WonScreen> won;
};

TEST_F(AwardChest, GivesWhatItShowsWhateverIsPressedAfterwards) {
    std::size_t skillsSeen = 0;
    // A single seed might show no skill at all. Eight of them, with the sum checked at the end,
    // make sure the skill branch is really exercised.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        openChest(seed);
        const Shown shown = shownPrizes();
        game->tap("assure_btn");
        game->tap("close");
        game->tap("assure_btn");
        // The goods arrive late: nothing has been credited after 1.6 seconds, and everything has
        // after two more.
        game->wait(1.6);
        EXPECT_THAT(gains(), testing::IsEmpty());

        game->wait(2);
        EXPECT_EQ(gains(), shown.stocks);
        for (const Skill* skill : shown.skills)
            EXPECT_TRUE(data().flag(skill->activeKey()) && data().flag(skill->role().ownedKey));
        // Prizes other than skills refresh the screen once each, so two skills among the five
        // leave three refreshes.
        EXPECT_EQ(won->refreshes, 5 - std::ssize(shown.skills));
        EXPECT_EQ(won->handBacks, 1);
        EXPECT_FALSE(game->isOpen(LayerType::AwardChest));
        skillsSeen += shown.skills.size();
    }
    EXPECT_GT(skillsSeen, 0u);
}

TEST_F(AwardChest, RefusingDrawsOnceMoreAndGivesNothing) {
    openChest();
    // Read after opening, so draws made until then do not count towards the one that refusing
    // adds.
    const int draws = number("lottery_total_num");
    game->tap("close");
    game->tap("assure_btn");
    game->tap("close");
    // 180 is the least amount a hidden prize has after a refusal.
    EXPECT_GE(toInt(game->text("item_5/item_num")), 180);
    game->wait(3);
    EXPECT_EQ(number("lottery_total_num"), draws + 1);
    EXPECT_THAT(gains(), testing::IsEmpty());
    EXPECT_EQ(won->handBacks, 1);
    EXPECT_FALSE(session().flag(TempDataType::AwardChestOpen));
}

} // namespace
} // namespace vork
