/*
 * Taps the buttons of the prop bar in a running level and checks what is armed, spent, toasted or
 * offered. Most tests stage level 7 with a chosen stock; those about tips and the unlock notice
 * start the game themselves. Refresh acts on its tap, while the other three props are armed first
 * and spent by touching a piece.
 */
#include "play/StagedLevel.h"

namespace vork::test {
namespace {

using enum SpriteType;
using testing::ElementsAre;
using testing::IsEmpty;

class PropBarTest : public StagedLevel {
protected:
    // Level 7 comes before the levels that unlock the later props, so game_switch has to carry
    // their codes for the whole bar to work.
    void stageWithProps(const std::string& stock) {
        stage({}, {{"game_switch", ",111,112,113,114"},
                   {"prop_refresh_num", stock},
                   {"prop_clear_num", stock},
                   {"prop_change_num", stock},
                   {"prop_skill_num", stock}});
    }

    // In the order of the bar: refresh, clear, change, skill. An unlocked prop with no stock reads
    // "+" instead of "0".
    std::vector<std::string> counts() {
        return {game->text("daoju_txt_1"), game->text("daoju_txt_2"), game->text("daoju_txt_3"),
                game->text("daoju_txt_4")};
    }

    void touchCell(Cell cell) { game->touch(board().worldPointOf(cell)); }
};

TEST_F(PropBarTest, EachPropActsAndIsSpentFromItsOwnStock) {
    stageWithProps("2");
    const Cells cells = paint(Green);
    game->tap("daoju_3");
    touchCell(cells[0]);
    EXPECT_TRUE(board().getSPByIndex(cells[0])->isCommanBullet());
    EXPECT_EQ(game->value("prop_change_num"), "1");

    game->tap("daoju_4");
    touchCell(cells[1]);
    // The skill piece comes from the hero of the piece's own colour, which is why the cells were
    // painted green.
    EXPECT_EQ(board().getSPByIndex(cells[1])->type, level().state().heroes.active(Green)->skillSprite);
    EXPECT_THAT(counts(), ElementsAre("2", "2", "1", "1"));
    // Changing a piece costs no step, whereas removing one below takes the count from 20 to 19.
    EXPECT_EQ(level().state().stepsLeft, 20);

    // The reference keeps the removed piece alive, so that its missing parent can be checked.
    const Ref<GBaseSprite> picked = board().getSPByIndex(cells[2]);
    game->tap("daoju_2");
    touchCell(cells[2]);
    drive::waitForTurn(*game);
    EXPECT_EQ(picked->parent(), nullptr);
    EXPECT_EQ(game->value("prop_clear_num"), "1");
    EXPECT_EQ(level().state().stepsLeft, 19);

    game->tap("daoju_1");
    // Two seconds after the first shuffle a tap is refused and the stock stays at 1; a second
    // later it is accepted and the stock runs out.
    game->wait(2);
    game->tap("daoju_1");
    EXPECT_THAT(counts(), ElementsAre("1", "1", "1", "1")) << "a second shuffle has to wait";
    game->wait(1);
    game->tap("daoju_1");
    EXPECT_EQ(game->text("daoju_txt_1"), "+");
}

TEST_F(PropBarTest, OnlyThePropShownAsChosenIsArmed) {
    stageWithProps("2");
    game->tap("daoju_2");
    EXPECT_EQ(game->picture("daoju_2"), "ui/game/prop/remove_select.png");
    game->tap("daoju_3");
    EXPECT_EQ(game->picture("daoju_2"), "remove.png");
    touchCell({1, 1});
    // The first touch spent the armed prop, so this one finds nothing armed and the third count
    // drops only from 2 to 1.
    touchCell({2, 1});
    EXPECT_THAT(counts(), ElementsAre("2", "2", "1", "2"));

    // A prop is disarmed by a second tap on it, by a tap on the shuffle, and by a change of the
    // map.
    game->tap("daoju_4");
    game->tap("daoju_4");
    EXPECT_EQ(level().armedProp(), std::nullopt);
    game->tap("daoju_4");
    game->tap("daoju_1");
    EXPECT_EQ(level().armedProp(), std::nullopt);
    game->tap("daoju_4");
    level().changeMap();
    EXPECT_EQ(level().armedProp(), std::nullopt);
}

TEST_F(PropBarTest, ALockedPropOnlyToastsAndNotTooOften) {
    stage({}, {{"prop_skill_num", "3"}});
    EXPECT_TRUE(game->isShown("daoju_txt_4"));
    EXPECT_FALSE(game->isShown("daoju_txt_3"));
    game->takeCalls();
    // The taps fall at 0, 1.0 and 2.1 seconds. The second comes too soon after the first toast, so
    // only two toasts are shown.
    for (const double pause : {1.0, 1.1, 0.0}) {
        game->tap("daoju_4");
        game->wait(pause);
    }
    EXPECT_THAT(takeCallsTo("showToast"), ElementsAre("Spark unlocks at level 14.", "Spark unlocks at level 14."));
    EXPECT_EQ(level().armedProp(), std::nullopt);
}

TEST_F(PropBarTest, TheLockedHammerTappedDuringTheFirstTipKeepsQuietOnceTheTipIsOver) {
    start({{"prop_refresh_num", "1"}});
    drive::startLevel(*game, 7);
    game->wait(1);
    game->takeCalls();
    game->tap("daoju_2");
    // Long enough for the toast to be allowed again, so silence later in this test is not due to
    // the pause between toasts.
    game->wait(2.1);
    game->tap("daoju_2");
    EXPECT_THAT(takeCallsTo("showToast"), ElementsAre("Hammer unlocks at level 8.", "Hammer unlocks at level 8."));
    game->tap("daoju_1");
    ASSERT_FALSE(SpriteManager::getInstance().flags.firstTapTip);
    for (int tap = 0; tap < 2; ++tap) {
        game->wait(2.1);
        game->tap("daoju_2");
        game->tap("daoju_4");
    }
    EXPECT_THAT(takeCallsTo("showToast"), ElementsAre("Spark unlocks at level 14.", "Spark unlocks at level 14."));
}

TEST_F(PropBarTest, AnEmptyStockAndThePropShopOfferAPack) {
    stageWithProps("0");
    game->tap("daoju_2");
    EXPECT_EQ(game->picture("flag_img"), "flag_remove.png");
    // The popup closes on the press already; the release that follows must not arm the prop
    // underneath.
    game->press(game->node("close").worldBox().center());
    EXPECT_THAT(game->popups(), IsEmpty());
    game->release();
    EXPECT_EQ(level().armedProp(), std::nullopt);

    for (const char* choice : {"fresh_bn", "remove_bn", "bullet_bn", "skill_bn"}) {
        game->tap("prop_shop");
        game->wait(0.5);
        game->tap(choice);
        EXPECT_THAT(game->popups(), ElementsAre(LayerType::PropBuy));
        game->tap("assure_btn");
        EXPECT_THAT(game->popups(), IsEmpty());
    }
    EXPECT_THAT(counts(), ElementsAre("10", "5", "5", "4"));
    EXPECT_EQ(savedValue("prop_skill_num"), "4");
}

TEST_F(PropBarTest, NothingOnTheBarReactsOnceTheLevelIsOver) {
    stageWithProps("2");
    level().giveUp();
    for (const char* button : {"daoju_1", "daoju_2", "prop_shop"})
        game->tap(button);
    EXPECT_THAT(game->popups(), IsEmpty());
    EXPECT_THAT(counts(), ElementsAre("2", "2", "2", "2"));
    EXPECT_EQ(level().armedProp(), std::nullopt);
}

TEST_F(PropBarTest, ATipHoldsItsPropAndAcceptsNoOther) {
    start({{"prop_refresh_num", "2"}, {"prop_clear_num", "2"}, {"prop_change_num", "1"}});
    drive::startLevel(*game, 12);
    game->wait(1);
    EXPECT_EQ(game->text("daoju_txt_3"), "1");
    // Only the third button is accepted, and its second tap does not disarm it as it would outside
    // a tip. The prop is still unspent, so its count stays at 1.
    for (const char* button : {"daoju_1", "daoju_2", "prop_shop", "daoju_3", "daoju_3", "daoju_2"})
        game->tap(button);
    EXPECT_EQ(level().armedProp(), BoardProp::Bullet);
    EXPECT_THAT(counts(), ElementsAre("2", "2", "1", "+"));
    EXPECT_FALSE(game->isOpen(LayerType::PropShop));
}

TEST_F(PropBarTest, TheUnlockNoticeGivesTwoOfItsLevelsPropAndNothingOnOtherLevels) {
    start();
    // Level 9 goes first, while the stock is still empty; after level 8 its two hammers would hide
    // whether level 9 gave any.
    for (const int number : {9, 8}) {
        CustomsManager::getInstance().updateTempData(TempDataType::CurrentLevel, number);
        game->open(LayerType::PropLock);
        game->wait(0.5);
        EXPECT_EQ(game->value("prop_clear_num"), number == 8 ? "2" : "0");
    }
    EXPECT_EQ(game->value("free_prop_clear"), "1");
    EXPECT_EQ(game->text("prop_name_bg/label"), "Hammer");
    game->tap("close");
    // The notice was opened twice, and closing takes away only one of them.
    EXPECT_EQ(std::ranges::count(game->popups(), LayerType::PropLock), 1);
}

} // namespace
} // namespace vork::test
