/*
 * Drives the dialogs of the hall as a player would, by taps, waits and restarts, and then checks
 * what is open, what is displayed, what is stored and which calls were reported. A player with
 * chosen saved values is started first, because the dialogs are judged by how they treat those
 * values. The gate tests also hand a level over through the session, and the editor tests hang
 * their layer on the map themselves.
 */
#include "HallFixture.h"
#include "screens/hall/ChargeLevelLayer.h"
#include "shell/LayerManager.h"

namespace vork::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DayLogin : public HallTest {
protected:
    // Adds up the booleans of the seven day items, so the result runs from 0 to 7 and equals the
    // number of days shown as claimed.
    int ticks() const {
        int shown = 0;
        for (int day = 1; day <= 7; ++day)
            shown += game->isShown("day_item" + std::to_string(day) + "/stat");
        return shown;
    }
};

// An empty or negative streak counts as day 1 and one past the week as day 7, so "9" pays 120.
// Before the claim the earlier days are ticked, three for "4", and afterwards the day itself is
// too. The second tap falls on a dialog that has already paid, and the balance must still hold a
// single payment.
TEST_F(DayLogin, PaysTheDayOfTheStreakOnceHoweverOftenItIsTapped) {
    struct Case {
        const char* streak;
        int day;
        int diamonds;
    };
    for (const Case& c : {Case{"", 1, 5}, Case{"-2", 1, 5}, Case{"4", 4, 25}, Case{"9", 7, 120}}) {
        SCOPED_TRACE(c.streak);
        startAt(8, {{"loginAwardFlag", "1"}, {"linkLogin", c.streak}, {"diamond", "0"}});
        EXPECT_EQ(ticks(), c.day - 1);
        game->tap("assure_btn");
        game->tap("close");
        EXPECT_EQ(ticks(), c.day);
        game->wait(7);
        EXPECT_THAT(game->popups(), IsEmpty());
        EXPECT_EQ(savedValue("diamond"), std::to_string(c.diamonds));
        EXPECT_EQ(game->text("diamond_num"), std::to_string(c.diamonds));
    }
}

// The first day pays 5 diamonds and the second 10, which makes the 15 at the end. A restart after
// 60 seconds must not offer the award again, while one after a full day must. The award event
// belongs to the first claim alone.
TEST_F(DayLogin, ComesBackOnTheNextDayAndNotBefore) {
    startAt(8, {{"loginAwardFlag", "1"}, {"first_charge", "0"}, {"diamond", "0"}});
    game->tap("close");
    game->wait(1.5);
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::NewPlayerBag));
    EXPECT_THAT(game->takeCalls(), Contains(drive::Call{"event", "First_Login_Award", "close"}));

    restart(60);
    EXPECT_FALSE(game->isOpen(LayerType::DayLogin));
    restart(24 * 3600);
    closeOffers();
    EXPECT_EQ(game->value("diamond"), "15");
    EXPECT_THAT(takeCallsTo("event"), ::testing::Not(Contains("First_Login_Award")));
}

TEST_F(DayLogin, OpensWhenTheDayTurnsDuringAVisit) {
    startAt(8);
    // Only the clock moves here, with no restart, so the open hall has to notice the new day by
    // itself within the six seconds that follow.
    game->moveClock(24 * 3600);
    game->wait(6);
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::DayLogin));
}

class Settings : public HallTest {};

TEST_F(Settings, TheSwitchesActAtOnceAndOutliveARestart) {
    startAt(3);
    open("setting_btn");
    game->tap("music_switch");
    game->tap("voice_switch");
    // Drops the calls recorded so far, so that the check below sees only the sound that closing
    // the dialog might make.
    game->takeCalls();
    game->tap("close");
    EXPECT_THAT(takeCallsTo("playEffect"), IsEmpty());

    restart();
    EXPECT_THAT(takeCallsTo("playMusic"), IsEmpty());
    open("setting_btn");
    EXPECT_TRUE(game->isShown("music_switch/no") && game->isShown("voice_switch/no"));
    game->tap("music_switch");
    EXPECT_THAT(takeCallsTo("playMusic"), ElementsAre("sound/bg1.mp3"));
    EXPECT_FALSE(game->isShown("music_switch/no"));
    // The two values are joined as text: "1" for the music that was switched on again, then "0"
    // for the sound that stayed off.
    EXPECT_EQ(game->value("music_switcher") + game->value("sound_switcher"), "10");
}

TEST_F(Settings, ShowThePlayerAndLeadToTheStoryAndThePhone) {
    startAt(3, {{"id", "4711"}, {"game_phone", "5550100"}});
    open("setting_btn");
    EXPECT_EQ(game->text("uid"), "4711");
    EXPECT_EQ(game->text("link_phone"), "5550100");
    EXPECT_TRUE(game->isShown("link_phone_label"));
    open("st_story");
    EXPECT_THAT(game->text("story"), ::testing::HasSubstr("garden"));
    game->tap("close");
    // The story lies on top of the settings, so closing it must uncover them rather than lead back
    // to the bare hall.
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::Settings));
    game->tap("link_phone");
    EXPECT_EQ(takeCallsTo("callGameProductPhone").size(), 1);
}

TEST_F(Settings, LeaveOutTheContactLineWithoutANumber) {
    startAt(3, {{"game_phone", ""}});
    open("setting_btn");
    EXPECT_FALSE(game->isShown("link_phone_label"));
    EXPECT_FALSE(game->isShown("link_phone"));
    EXPECT_EQ(game->value("game_phone"), "");
}

TEST_F(Settings, TakeTheStandInThatEarlierBuildsSavedForNoNumber) {
    startAt(3, {{"game_phone", "0000000000"}});
    open("setting_btn");
    EXPECT_FALSE(game->isShown("link_phone"));
    EXPECT_EQ(game->value("game_phone"), "");
}

class Notice : public HallTest {};

// The same layer has two texts. Opened directly it asks the player to try again; reached through
// the button of level 81 it tells them that the road ends there.
TEST_F(Notice, SaysWhatItsKindAsksFor) {
    startAt(81);
    game->open(LayerType::Notice);
    game->wait(0.5);
    EXPECT_EQ(game->text("title"), "Notice");
    EXPECT_THAT(game->text("content"), ::testing::HasSubstr("try again"));
    game->tap("assure_btn");
    open(button(81));
    EXPECT_EQ(game->text("title"), "End of the road");
    EXPECT_THAT(game->text("content"), ::testing::HasSubstr("not open"));
}

class LevelGate : public HallTest {
protected:
    // The layer is opened by its type alone, with no level passed along, so the gate's level has
    // to be in the session before the layer is created.
    void openGate(int level, const StringMap& saved) {
        startAt(10, saved);
        session().updateTempData(TempDataType::GateLevel, level);
        LayerManager::getInstance().replaceLayer(&map(), LayerType::LockLevel);
        game->wait(0.5);
    }
};

// The gate costs exactly the 125 diamonds that the player owns. The second tap on the button, the
// close button and the requirement mark all come after the payment, and none of them may charge
// again, cancel the opening or lead elsewhere. One coinLost call shows that the price was taken
// once.
TEST_F(LevelGate, APaidGateOpensWhateverIsTappedMeanwhile) {
    openGate(21, {{"diamond", "125"}});
    EXPECT_EQ(game->text("lock_diamond_num"), "125");
    for (const char* name : {"lock_button", "lock_button", "lock_close", "lock_require2_stat"})
        game->tap(name);
    EXPECT_EQ(savedValue("diamond"), "0");
    EXPECT_EQ(savedValue("level_21_lock"), "1");
    game->wait(1.1);
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::SkillSelect));
    EXPECT_EQ(session().currentLevel(), 21);
    EXPECT_EQ(game->picture(button(21)), "level_curr_btn_v2.png");
    EXPECT_EQ(takeCallsTo("coinLost").size(), 1);
}

// With 124 diamonds the player is one short of the price. The offer opens above the gate, which
// stays open, and leaving both must keep the balance and the lock as they were.
TEST_F(LevelGate, TooFewDiamondsOpenTheOfferAndChangeNothing) {
    openGate(21, {{"diamond", "124"}});
    open("lock_button");
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::LockLevel, LayerType::ChangSaleBag));
    game->tap("close");
    game->tap("lock_close");
    EXPECT_THAT(game->popups(), IsEmpty());
    EXPECT_EQ(game->value("diamond"), "124");
    EXPECT_EQ(game->value("level_21_lock"), "0");
}

// Three skills at degree 3 meet the second requirement, so no price is displayed and the 3
// diamonds, far below the price of 125, stay untouched.
TEST_F(LevelGate, AStrongTeamPassesForFree) {
    openGate(21, {{"diamond", "3"},
                  {"role_one_skill_two", "1"},
                  {"role_one_skill_three", "1"},
                  {"role_one_skill_one_degree", "3"},
                  {"role_one_skill_two_degree", "3"},
                  {"role_one_skill_three_degree", "3"}});
    EXPECT_FALSE(game->isShown("lock_diamond_num"));
    EXPECT_EQ(game->picture("lock_require2_stat"), "gou.png");
    game->tap("lock_button");
    EXPECT_EQ(savedValue("level_21_lock"), "1");
    EXPECT_EQ(savedValue("diamond"), "3");
}

// The gate at level 11 names no price even to a player with 500 diamonds. Its button puts the role
// hub in place of the gate instead of taking payment.
TEST_F(LevelGate, TheFirstGateSendsAWeakTeamToTheRoleHub) {
    openGate(11, {{"diamond", "500"}});
    EXPECT_FALSE(game->isShown("lock_diamond_num"));
    open("lock_button");
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::RoleHub));
    EXPECT_EQ(game->value("diamond"), "500");
}

TEST_F(LevelGate, AGateBeyondTheMapOpensWithoutAButton) {
    openGate(101, {{"diamond", "225"}});
    game->tap("lock_button");
    game->wait(1.1);
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::SkillSelect));
}

class DifficultyEditor : public HallTest {
protected:
    void SetUp() override {
        HallTest::SetUp();
        startAt(3);
        editor = BaseLayer::create<ChargeLevelLayer>();
        map().addChild(editor);
    }
    void TearDown() override {
        // Lets go of the layer before the base fixture takes down the game that it belongs to.
        editor = nullptr;
        HallTest::TearDown();
    }

    // Empties the field first, since typing would add to the text already there. The touch goes to
    // the field's place on the screen, because typed text reaches the field that has the focus.
    void enter(const std::string& field, const std::string& text) {
        editor->find<ui::TextField>(field)->setText("");
        game->touch(editor->find(field)->worldPosition());
        game->type(text);
    }

    // Holds the layer beyond its removal from the map, so that a test can still ask for its parent
    // after closing it.
    Ref<ChargeLevelLayer> editor;
};

TEST_F(DifficultyEditor, ChangesOnlyTheFilledListsOfALevelThatExists) {
    const std::vector<int> skills = data().queryTheLevelDiffSkill();
    std::vector<int> weights = data().queryTheLevelDiffWeight();
    enter("weight_no", "12a");
    // The checks at the top of the loop judge the round before, so the valid level has to come
    // last. After "x" they run once more, and the outcome of "16" is checked below the loop.
    for (const char* level : {"", "0", "-1", "82", "x", "16"}) {
        EXPECT_EQ(game->text("weight_no"), "12a");
        EXPECT_EQ(data().queryTheLevelDiffWeight(), weights);
        enter("level_no", level);
        game->tap("charge");
        game->tap("query");
    }
    // Level 16 sits at index 15, and "12a" is read as 12. The skill list must stay as it was
    // because its field was left empty.
    weights[15] = 12;
    EXPECT_EQ(data().queryTheLevelDiffWeight(), weights);
    EXPECT_EQ(data().queryTheLevelDiffSkill(), skills);
    EXPECT_EQ(game->text("weight_no"), "12");
    EXPECT_EQ(game->text("bullet_no"), "35");
    game->tap("close");
    EXPECT_EQ(editor->parent(), nullptr);
}

} // namespace
} // namespace vork::test
