/*
 * Drives the energy shop through its buttons and checks both the screen and the player's values
 * behind it. Effects take time, so the tests wait between a tap and its result, and also look at
 * the state in between. That gap is where repeated taps or an early close could grant something
 * twice or lose it.
 */
#include "engine/ui/Bars.h"
#include "shop/ShopFixture.h"

namespace vork {
namespace {

using testing::HasSubstr;

class EnergyShop : public test::ShopTest {
protected:
    // Writes the raw texts into the player's data before the screen opens, which allows values
    // such as "" that a numeric setter could not produce.
    void openWith(const std::string& energy, const std::string& maximum) {
        startInEmptyHall();
        StringMap values = data().getUserOrginData();
        values["power"] = energy;
        values["max_power"] = maximum;
        data().setUserOrginData(values);
        open(LayerType::PowerShop);
    }
};

TEST_F(EnergyShop, ShowsHowFullThePlayerIs) {
    struct Case {
        const char *energy, *maximum, *text, *background;
        float percent;
        bool isFull, canFill;
    };
    // Percentages are whole numbers: 1 of 3 shows 33. Empty texts read as 0 of 20. With 0 of 0
    // there is nothing to divide by, so the bar stays at 0, and the player counts as not full yet
    // cannot fill up.
    const Case cases[] = {
        {"0", "20", "0/20", "ps_di_bg", 0, false, true},       {"1", "3", "1/3", "ps_middle_bg", 33, false, true},
        {"20", "20", "20/20", "ps_high_bg", 100, true, false}, {"", "", "0/20", "ps_di_bg", 0, false, true},
        {"0", "0", "0/0", "ps_di_bg", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        openWith(c.energy, c.maximum);
        EXPECT_EQ(game->text("power_num"), c.text);
        EXPECT_THAT(game->picture("rootBg"), HasSubstr(c.background));
        EXPECT_EQ(dynamic_cast<ui::LoadingBar&>(game->node("ps_progress")).percent(), c.percent);
        EXPECT_EQ(game->isShown("high_progress"), c.isFull);
        EXPECT_EQ(game->isShown("ps_time"), !c.isFull);
        EXPECT_EQ(game->canTap("ps_fill_btn"), c.canFill);
    }
}

TEST_F(EnergyShop, FillsUpAndCloses) {
    openWith("7", "20");
    game->tap("ps_fill_btn");
    // The save already holds the new energy right after the tap, before the display catches up, so
    // leaving during the effect loses nothing.
    EXPECT_EQ(savedValue("power"), "20");
    game->wait(1);
    EXPECT_EQ(game->text("power_num"), "20/20");
    EXPECT_FALSE(game->canTap("ps_fill_btn"));

    game->tap("close");
    EXPECT_FALSE(game->isOpen(LayerType::PowerShop));
    EXPECT_THAT(game->takeCalls(), testing::Contains(testing::Contains("Power_Dialog")));
}

TEST_F(EnergyShop, RaisesTheMaximumOnceADayHoweverOftenTapped) {
    openWith("7", "20");
    EXPECT_EQ(game->text("increase_num"), "23/23");
    game->tap("ps_increase_btn");
    game->wait(1);
    // The first increase is still running, as the maximum of 20 shows. If this tap or the later
    // one counted, the maximum would end at 26 and not 23.
    tapAgain("ps_increase_btn");
    EXPECT_EQ(number("max_power"), 20);
    game->wait(2);
    tapAgain("ps_increase_btn");
    game->wait(2);
    EXPECT_EQ(game->text("power_num"), "23/23");
    EXPECT_THAT(game->picture("ps_increase_btn"), HasSubstr("unclick"));

    // A day later the raised maximum stays, while the daily counter is back at 0 and allows
    // another increase.
    restart(24 * 60 * 60);
    EXPECT_EQ(number("max_power"), 23);
    EXPECT_EQ(number("day_increase_energy"), 0);
}

TEST_F(EnergyShop, AnIncreaseCutShortCanBeTakenAgain) {
    openWith("7", "20");
    game->tap("ps_increase_btn");
    // Closing before the effect ends must neither raise the maximum nor use up the day's chance.
    // The second try therefore ends at 23, one increase above 20.
    game->tap("close");
    game->wait(2);
    open(LayerType::PowerShop);
    game->tap("ps_increase_btn");
    game->wait(1.5);
    EXPECT_EQ(number("max_power"), 23);
}

} // namespace
} // namespace vork
