/*
 * Runs staged levels through complete turns and compares what the player sees with the level's
 * state, the session counters and the saved data. A test stages a board, paints a chain of one
 * colour, plays or merely holds it, and waits for the next turn before reading results. Where a
 * turn ends the level there is no next turn, so those tests play without that wait and look for
 * the window instead. The level, the board and the managers are shared, so a restart inside a test
 * must clear what the turns before it did.
 */
#include "engine/files/Settings.h"
#include "engine/ui/Bars.h"
#include "play/StagedLevel.h"

namespace vork::test {
namespace {

using enum SpriteType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A monster without a skill that leaves 6 red roses and a white one.
std::string monsterOf(int life, int immunityDigit = 0) {
    // The closing comma ends the entry, so results can be joined with + into a queue of monsters.
    // monsterOf(10000, 2) gives 1-10000-0-0-0-2-6-6C1G-7, and the 2 makes the monster immune to
    // green.
    return "1-" + std::to_string(life) + "-0-0-0-" + std::to_string(immunityDigit) + "-6-6C1G-7,";
}

class LevelRunTest : public StagedLevel {
protected:
    // The cast is to a reference, so a node of that name which is not a slider throws
    // std::bad_cast instead of giving a wrong number.
    float barPercent(std::string_view name) { return dynamic_cast<ui::Slider&>(game->node(name)).percent(); }

    /// Whether any monster is drawn.
    static bool isMonsterDrawn(const Node& node = *level().gameLayer()) {
        // An armature directly on the game layer is some other effect and does not count. The
        // answer is final for that branch, as nothing below an armature is searched.
        if (dynamic_cast<const Armature*>(&node))
            return node.isShown() && node.parent() != level().gameLayer();
        return std::ranges::any_of(node.children(), [](const Ref<Node>& child) { return isMonsterDrawn(*child); });
    }
};

using OpeningLevelsTest = GameTest;

TEST_F(OpeningLevelsTest, ANewPlayerCanWinTheFirstFourteenByTouchesAndNothingIsLeftBehind) {
    start();
    // Counts all live nodes two frames after entering level 5. Both calls measure at the same
    // point of the same level, so a difference can only come from what was played between them.
    const auto nodesInLevelFive = [this] {
        drive::startLevel(*game, 5);
        game->step(2);
        return Node::liveCount();
    };
    for (int level = 1; level <= 14; ++level) {
        drive::startLevel(*game, level);
        EXPECT_EQ(drive::autoplay(*game), drive::LevelOutcome::Won) << "level " << level;
        EXPECT_TRUE(game->isOpen(LayerType::GameWin)) << "level " << level;
    }
    // The fourteen levels come first, so nodes they created and kept are already in this count.
    const int before = nodesInLevelFive();
    drive::autoplay(*game);
    EXPECT_EQ(nodesInLevelFive(), before);
}

TEST_F(LevelRunTest, ATouchLandsOnThePieceDrawnUnderIt) {
    stage({});
    // The staged board has grass in the bottom corners of the field; level 10's has pieces there.
    const std::pair<int, Cells> boards[] = {
        {kLevel, {{1, 0}, {9, 0}, {1, 5}, {9, 5}, {2, 6}, {8, 6}}},
        {10, {{1, 6}, {9, 6}}},
    };
    for (const auto& [number, corners] : boards) {
        // The staged level is already running, and starting it again would lose its staged board.
        if (number != kLevel) {
            drive::startLevel(*game, number);
            drive::waitForTurn(*game);
        }
        const int steps = level().state().stepsLeft;
        for (const Cell cell : corners) {
            const Vec2 drawn = board().getSPByIndex(cell)->worldPosition();
            // The touch area is probed 24 units to the left, right and below the centre, but only
            // 18 above it.
            for (const Vec2 offset : {Vec2{-24, 0}, {24, 0}, {0, -24}, {0, 18}}) {
                game->press(drawn + offset);
                EXPECT_THAT(board().chainCells(), ElementsAre(cell)) << number << ": " << cell.x << "," << cell.y;
                // Letting go of a single piece is no move, which the step count after the loop
                // confirms.
                game->release();
            }
        }
        EXPECT_EQ(level().state().stepsLeft, steps) << number;
    }
}

TEST_F(LevelRunTest, TheGoalBannerListsTheGoalsAndLeavesAtATouchOrByItself) {
    // In goal strings G stands for beaten monsters, Y for green pieces and D for blue ones, so
    // this asks for 2 monsters and 12 green pieces.
    enter({.goals = "2-G,12-Y", .monsters = monsterOf(1000) + monsterOf(1000)});
    EXPECT_EQ(game->text("target_alert_1"), "Defeat 2");
    EXPECT_EQ(game->picture("target_flag_2"), "goal_green.png");
    EXPECT_FALSE(game->isShown("goal_group_3"));

    // A touch after half a second comes too early and leaves the banner open. The second one, half
    // a second later, closes it, and 0.3 s cover its leaving.
    game->wait(0.5);
    game->touch({240, 300});
    game->wait(0.5);
    ASSERT_TRUE(game->isOpen(LayerType::GoalAlert));
    game->touch({240, 300});
    game->wait(0.3);
    EXPECT_THAT(game->popups(), IsEmpty());

    // Two restarts in a row must still leave a single banner, which ElementsAre checks by allowing
    // exactly one entry.
    level().changeMap();
    level().changeMap();
    // Untouched, the banner has to go between 3.4 s and 3.8 s after the restart.
    game->wait(3.4);
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::GoalAlert));
    game->wait(0.4);
    EXPECT_THAT(game->popups(), IsEmpty());
}

TEST_F(LevelRunTest, AChainPreviewsItsDamageAndAnUndoneOneLeavesNoTrace) {
    stage({.goals = "1-G", .monsters = monsterOf(2000)});
    const Cells cells = paint(Green, 6);
    game->hold(cells);
    EXPECT_EQ(game->text("attack_value_alert_1_n"), "1080/2000");
    EXPECT_FALSE(game->isShown("attack_value_alert_n"));
    EXPECT_TRUE(game->isShown("attack_bei"));
    // The small bar shows what the chain would leave: 2000 - 1080 = 920, which is 46 percent of
    // 2000. The other bar stays at the present life.
    EXPECT_EQ(barPercent("small_pro/progress"), 46);
    EXPECT_EQ(barPercent("progress_sec"), 100);

    // Going back over the chain drops its end piece by piece. After cells[1] two pieces remain,
    // too few for a move, so the release must cost no step and give no charge.
    for (int i = 4; i >= 1; --i)
        game->moveTo(board().worldPointOf(cells[i]));
    game->release();
    EXPECT_FALSE(game->isShown("enemylife_panel"));
    EXPECT_FALSE(game->isShown("attack_bei"));
    EXPECT_EQ(barPercent("small_pro/progress"), 100);
    EXPECT_EQ(level().state().heroes.active(Green)->charge, 0);
    EXPECT_EQ(game->text("step_fnt_txt_1"), "20");
}

TEST_F(LevelRunTest, ExcessDamageReachesTheNextMonsterAndEachBeatenOnePaysOnce) {
    // The goal of 99 blue pieces is out of reach, so the level stays open after the last monster
    // falls.
    stage({.goals = "3-G,5-Y,99-D", .monsters = monsterOf(100) + monsterOf(100) + monsterOf(400)});
    // Three green pieces deal 450: 100 for each of the first two monsters and 250 of the third
    // one's 400, which leaves the 150 shown further down. Two beaten monsters pay 2 times 6 roses,
    // hence 12.
    playTurn(Green);
    EXPECT_EQ(game->text("iconTxt_fnt_1_1"), "1");
    EXPECT_EQ(game->text("iconTxt_fnt_2_1"), "2");
    EXPECT_EQ(session(TempDataType::CollectedXiancao), 12);
    game->wait(1.5);

    game->hold(paint(Green));
    EXPECT_EQ(game->text("attack_value_alert_n"), "450/150");
    game->release();
    drive::waitForTurn(*game);
    // No monster is left for this turn, so it shows that a beaten one does not pay again: the
    // count stays at one for each of the three.
    playTurn(Red);
    EXPECT_TRUE(game->isShown("first_ok"));
    EXPECT_TRUE(game->isShown("sencond_ok"));
    EXPECT_FALSE(game->isShown("three_ok"));
    EXPECT_EQ(session(TempDataType::CollectedXianguo), 3);
    // The entries go by colour: one red turn in the second place, two green ones in the third.
    EXPECT_EQ(level().getAnalysisData().at("x10"), "0,1,2,0,0");
}

TEST_F(LevelRunTest, PiecesBounceOffAnImmuneMonsterButStillCountForTheirGoal) {
    stage({.goals = "1-G,9-Y", .monsters = monsterOf(10000, 2)});
    EXPECT_TRUE(game->isShown("big_pro"));
    EXPECT_EQ(game->picture("mianyiIcon"), "ui/game/mianyi_green.png");
    EXPECT_FALSE(game->isShown("shield"));
    // The shield is tied to the held chain: it appears with it and is gone on release, before the
    // pieces arrive.
    game->hold(paint(Green));
    EXPECT_TRUE(game->isShown("shield"));
    game->release();
    EXPECT_FALSE(game->isShown("shield"));
    drive::waitForTurn(*game);
    EXPECT_THAT(takeCallsTo("playEffect"), Contains("sound/enmey_mianyi.mp3"));
    // The life is untouched, while the green goal still falls from 9 to 6 by the three pieces.
    EXPECT_EQ(level().state().monsters.lifeLeft(), 10000);
    EXPECT_EQ(game->text("iconTxt_fnt_2_1"), "6");
}

TEST_F(LevelRunTest, ABeatenMonsterDoesNotComeBack) {
    stage({.goals = "2-G,99-D", .monsters = monsterOf(400) + monsterOf(100)});
    // Of the 450 damage 400 beat the first monster and 50 go to the second, which is left with 50
    // before its figure exists. The red chain's 165 then beat it unseen.
    playTurn(Green);
    ASSERT_EQ(level().monsterFigure(), nullptr) << "the second monster must still be on its way";
    // Reading the calls also takes them off the record, and the later check for silence depends on
    // that.
    EXPECT_THAT(takeCallsTo("playEffect"), Contains("sound/enenmy_died.mp3"));
    game->hold(paint(Red));
    EXPECT_TRUE(game->isShown("attack_value_alert_n"));
    EXPECT_EQ(game->text("attack_value_alert_n"), "165/50");
    game->release();
    drive::waitForTurn(*game);
    EXPECT_THAT(takeCallsTo("playEffect"), Not(Contains("sound/enenmy_died.mp3"))) << "it died before it was shown";
    // Gives the second monster's entrance time to play out, had it not been called off.
    game->wait(2);
    EXPECT_FALSE(isMonsterDrawn());

    // Pausing and resuming must not bring the beaten figure back either; only the restart below
    // may show a monster.
    level().onPauseClick(true);
    level().onPauseClick(false);
    EXPECT_FALSE(isMonsterDrawn());
    level().changeMap();
    EXPECT_TRUE(isMonsterDrawn());
}

TEST_F(LevelRunTest, AMonsterThrowsSlimeEverySecondStep) {
    stage({.goals = "1-G", .monsters = "1-90000-2-2-3-0-0-0-3"});
    // Covered pieces are counted against a number taken before the first turn, since the staged
    // board may hold some already.
    const auto slimed = [] { return countPieces([](const Piece& piece) { return piece.isCover(); }); };
    const int before = slimed();
    playTurn(Red);
    EXPECT_EQ(slimed(), before);
    playTurn(Red);
    EXPECT_EQ(slimed(), before + 1);
    // The countdown has started over after the throw, so the next one is two steps away again.
    EXPECT_EQ(level().state().monsters.current()->skillCountdown, 2);
}

TEST_F(LevelRunTest, AChargedHeroDropsOneSkillPieceAndLosesTheExcess) {
    stage({});
    const Hero& hero = *level().state().heroes.active(Green);
    const auto skillPieces = [&] {
        return countPieces([&](const Piece& piece) { return piece.type == hero.skillSprite; });
    };
    // Each turn adds 7, and the loop ends once the charge has reached cd. With a cd of 20 the
    // turns start at 0, 7 and 14, and the last one reaches 21; the charge then drops to 0, not to
    // the 1 left over.
    for (int charge = 0; charge < hero.skill.cd; charge += 7) {
        EXPECT_EQ(hero.charge, charge);
        EXPECT_EQ(skillPieces(), 0);
        playTurn(Green, 7);
    }
    EXPECT_EQ(hero.charge, 0);
    EXPECT_EQ(skillPieces(), 1);
    EXPECT_EQ(countPieces([](const GBaseSprite& piece) { return piece.globalZ() > 0; }), 0)
        << "a landed piece would show through dialogs";
    // One skill of the green hero, counted in the third place, which is green's.
    EXPECT_EQ(level().getAnalysisData().at("cd"), "0,0,1,0,0");
}

TEST_F(LevelRunTest, TappingTheHeroesTogglesTheirCards) {
    stage({});
    const Vec2 heroes{100, 530};
    // The cards have to close at a second touch on the heroes as well as at touches below and
    // above them.
    for (const Vec2 closer : {heroes, Vec2{240, 200}, Vec2{240, 700}}) {
        game->touch(heroes);
        EXPECT_TRUE(game->isShown("green_name_1"));
        EXPECT_FALSE(game->isShown("red_name_1"));
        EXPECT_EQ(game->text("green_attack_fnt_1"), std::to_string(kGreenPower));
        game->touch(closer);
        EXPECT_FALSE(game->isShown("roalPanel"));
        EXPECT_FALSE(game->isShown("t_bg"));
    }
}

TEST_F(LevelRunTest, TheHeroesStripIsMeasuredOnTheGreenHeroAndKeptWhileThereIsNone) {
    const Vec2 heroes{100, 530};
    const auto cardsOpenAtATap = [&] {
        game->touch(heroes);
        const bool open = game->isShown("roalPanel");
        // Closes the cards again, so that the next call starts from a closed panel.
        game->touch({240, 200});
        return open;
    };
    const auto enterWithGreen = [&](bool owned) {
        // The flag is set before the level starts, because the heroes are taken up on entering.
        GameDataManager::getInstance().setFlag(UserDataKey::RoleOne, owned);
        drive::startLevel(*game, kLevel);
        drive::waitForTurn(*game);
    };
    // The order of the three cases matters: no green hero has been seen yet, then one is owned,
    // then it is taken away and the measured strip must survive.
    stage({}, {{"role_one", "0"}, {"role_two", "1"}});
    EXPECT_FALSE(cardsOpenAtATap()) << "no green hero yet, so no strip";
    enterWithGreen(true);
    EXPECT_TRUE(cardsOpenAtATap());
    enterWithGreen(false);
    EXPECT_TRUE(cardsOpenAtATap()) << "the strip of the last green hero";
}

TEST_F(LevelRunTest, RunningOutOfStepsOffersMoreAndAWinAfterThatHasNoBonus) {
    // Red does not count for the blue goal, so four red chains use up the steps. The first leaves
    // three, the stage of stepBg3.png.
    stage({.goals = "3-D", .steps = 4});
    playTurn(Red);
    EXPECT_EQ(game->picture("step_bg"), "ui/game/stepBg3.png");
    playTurn(Red);
    playTurn(Red);
    // This chain spends the last step and no further turn follows, so waiting for one would be
    // wrong here.
    play(Red);
    ASSERT_TRUE(opens(LayerType::GoonBag, 3));
    EXPECT_EQ(settings::getInt("curPassLevel"), 2);
    // The level has run out, so the back key must not put the pause window over the offer.
    game->back();
    EXPECT_FALSE(game->isOpen(LayerType::Pause));

    level().addStep(5);
    EXPECT_EQ(game->text("step_fnt_txt_1"), "5");
    EXPECT_EQ(game->picture("step_bg"), "ui/game/stepBg2.png");
    drive::waitForTurn(*game);
    // The blue chain wins with 4 of the 5 bought steps left. They are recorded, but pay nothing.
    play(Blue);
    ASSERT_TRUE(opens(LayerType::GameWin, 5));
    EXPECT_EQ(session(TempDataType::StepsLeftAtEnd), 4);
    EXPECT_EQ(session(TempDataType::CollectedXiancao), 0);
    EXPECT_FALSE(game->isShown("prop_layer"));
}

TEST_F(LevelRunTest, ALastStepThatOnlyFreesHooksStillEndsTheLevel) {
    stage({.steps = 1});
    const Cells cells = paint(Red);
    // With every piece of the chain hooked, the move only takes the hooks off and clears nothing.
    // The step still counts, and the end of the level must not depend on pieces having gone.
    for (const Cell cell : cells)
        board().getSPByIndex(cell)->hooked = true;
    game->chain(cells);
    EXPECT_TRUE(opens(LayerType::GoonBag, 2));
}

TEST_F(LevelRunTest, TheStepBonusPaysForSkillPiecesAndStepsLeft) {
    stage({.goals = "3-D", .steps = 5});
    play(Blue);
    ASSERT_TRUE(game->waitUntil([] { return level().isDecided(); }));
    // The board is edited between the win and the start of the bonus, which then has to find these
    // pieces.
    game->wait(2);
    ASSERT_EQ(countPieces([](const Piece& piece) { return piece.isProp() && piece.type == Bomb; }), 0);
    // Two rows of five that overlap in three cells, so each takes the other too; and an area piece, which goes alone.
    board().getSPByIndex({4, 1})->setType(RedHeng);
    board().getSPByIndex({6, 1})->setType(RedHeng);
    board().getSPByIndex({5, 5})->setType(YellowAround);
    const int diamonds = session(TempDataType::CollectedDiamonds);

    ASSERT_TRUE(opens(LayerType::GameWin, 10));
    // Three skill pieces give three diamonds, although one row piece sets off the other.
    EXPECT_EQ(session(TempDataType::CollectedDiamonds), diamonds + 3);
    EXPECT_EQ(session(TempDataType::CollectedXiancao), 4 + 4 + 4);
    // Column 2 is the left end of the first row; it is empty because the piece went off and the
    // bonus does not refill the board.
    EXPECT_EQ(board().getSPByIndex({2, 1}), nullptr);
}

TEST_F(LevelRunTest, ADeadBoardIsReportedUnlessTheLevelIsOverOrRestarted) {
    stage({.goals = "3-D"});
    level().dealNotMatch();
    // The restart comes right after the report and must cancel it before its window opens.
    level().changeMap();
    EXPECT_FALSE(opens(LayerType::GameFailStep, 2));

    drive::waitForTurn(*game);
    play(Blue);
    ASSERT_TRUE(game->waitUntil([] { return level().isDecided(); }));
    level().dealNotMatch();
    EXPECT_FALSE(opens(LayerType::GameFailStep, 2));

    level().changeMap();
    drive::waitForTurn(*game);
    // Makes the covers on the inner cells last for one more hit. Cells can be empty, hence the
    // null check.
    for (const Cell cell : kInnerCells)
        if (GBaseSprite* piece = board().getSPByIndex(cell); piece && piece->isBullet())
            piece->coverLife = 1;
    level().resume();
    EXPECT_EQ(drive::autoplay(*game), drive::LevelOutcome::NoChains);
    game->back();
    EXPECT_FALSE(game->isOpen(LayerType::Pause));
}

TEST_F(LevelRunTest, ARestartAtAnyMomentOfATurnLeavesAFreshLevel) {
    stage({.goals = "2-G,9-Y", .monsters = "1-400-0-0-0-0-0-0-7,2-5000-1-1-1-0-0-0-3"});
    // Cuts the turn off at moments 0.2 s apart, from 0.1 s up to 3 s, so the restart meets it in
    // its different phases.
    for (double moment = 0.1; moment < 3; moment += 0.2) {
        SCOPED_TRACE(moment);
        play(Green);
        game->wait(moment);
        level().reStart();
        // Leaves time for anything still pending from the broken turn to show itself before the
        // level is read.
        game->wait(2);
        drive::waitForTurn(*game);
        EXPECT_THAT(level().getNotGoal(), ElementsAre(LevelGoal{GoalType::Monster, 2}, LevelGoal{GoalType::Green, 9}));
        // Both monsters are whole again: 400 + 5000. The green chain's 450 would otherwise have
        // beaten the first.
        EXPECT_EQ(level().state().monsters.lifeLeft(), 5400);
        EXPECT_EQ(game->text("step_fnt_txt_1"), "20");
        EXPECT_TRUE(game->isShown("small_pro"));
        EXPECT_FALSE(game->isShown("t_bg"));
    }
}

TEST_F(LevelRunTest, NoOutcomeFollowsGivingUp) {
    stage({.goals = "3-D", .steps = 1});
    // With a single step a blue chain wins and a red one loses, so both outcomes are given up
    // once. The 15 s exceed the 10 s allowed for a win window elsewhere.
    for (const SpriteType color : {Blue, Red}) {
        play(color);
        level().giveUp();
        game->wait(15);
        EXPECT_THAT(game->popups(), IsEmpty());
        level().reStart();
        drive::waitForTurn(*game);
    }
}

TEST_F(LevelRunTest, AStepLimitOfZeroEndsAtTheFirstChain) {
    // One green chain neither beats 5000 life nor collects 9 pieces, so only the step limit can
    // end this level.
    stage({.goals = "1-G,9-Y", .monsters = monsterOf(5000), .steps = 0});
    play(Green);
    EXPECT_TRUE(opens(LayerType::GoonBag, 3));
}

TEST_F(LevelRunTest, TheBackKeyPausesEvenAfterAnEarlierLossAndSavesWhenLeavingALostLevel) {
    stage({});
    // In a lost level the back key leaves for the hall at once, and the number changed just before
    // has to reach the saved data on the way.
    CustomsManager::getInstance().setCurrSceneLayerType(SceneLayerType::Lost);
    GameDataManager::getInstance().setNumber(UserDataKey::Xiancao, 77);
    game->back();
    EXPECT_EQ(game->scene(), SceneType::Hall);
    EXPECT_EQ(savedValue("xiancao"), "77");
    EXPECT_EQ(level().gameLayer(), nullptr);

    // The lost mark must not outlive the level: in the next one the same key opens the pause
    // window.
    drive::startLevel(*game, 1);
    game->back();
    EXPECT_THAT(game->popups(), Contains(LayerType::Pause));
}

TEST_F(OpeningLevelsTest, ATipBlocksPausingAndOnlyItsOwnHintLetsATapThrough) {
    start();
    drive::startLevel(*game, 2);
    game->wait(1);
    // Neither the back key nor a tap on the board's hint area may get past the tip, so it stays
    // the only popup.
    game->back();
    game->tap("click_quyu");
    EXPECT_THAT(game->popups(), ElementsAre(LayerType::NewAlert));

    PassManager::getInstance().changeMap();
    game->wait(1);
    // One second after the restart the tip cannot be dismissed yet and blocks touches; after
    // another second its button takes the tap.
    EXPECT_FALSE(game->isShown("click_goon"));
    EXPECT_FALSE(SpriteManager::getInstance().flags.touchThrough);
    game->wait(1);
    const std::string firstMessage = game->text("new_alert/alert_text");
    EXPECT_TRUE(firstMessage.ends_with("."));
    game->tap("click_goon");
    game->wait(0.5);
    EXPECT_TRUE(game->isShown("new_alert_1"));
}

} // namespace
} // namespace vork::test
