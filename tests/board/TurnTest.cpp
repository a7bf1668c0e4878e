/*
 * Plays whole turns on a running board and looks at what is left. A test sketches a board, sets
 * what the level will throw, draws a chain and lets time pass, either frame by frame to catch the
 * middle of a turn or until all has settled. The counters in level tell how often the turn was
 * handed back, the level resumed or a board was given up as dead.
 */
#include "BoardTest.h"

#include "board/rules/ChainSearch.h"

namespace vork::test {
namespace {

using enum SpriteType;

class TurnTest : public BoardTest {
protected:
    /// Clears the three pieces at the top left.
    void playRow() { play({{1, 0}, {2, 0}, {3, 0}}); }
    long reshuffleSounds() const { return std::ranges::count(sounds, "sound/relayout.mp3"); }

    /// A monster throws eggs after the top row is cleared; two land on the red goal chain below.
    void layTwoEggs() {
        // Only red comes in as refill, so a cell that an egg has left can be told by the red piece
        // in it.
        frequencies = {.red = 100};
        load({"v v v . v", "r r r # r", "#", "[b] [b] [b]"});
        level.figures.goals = {{GoalType::Red, 9}};
        level.monsterThrow = {Egg};
        playRow();
    }
};

TEST_F(TurnTest, APieceFallsACellInSixFramesAndTheColumnIsRefilled) {
    build({"v", "r", ".", ".", "."});
    const Ref<GBaseSprite> first = at({1, 0});
    // Three cells at six frames each make 18 frames. The piece is still in row 2 at that point and
    // enters row 3 on the very next frame, so a change of speed either way fails here.
    wait(18.0 / 60);
    EXPECT_EQ(first->cell, (Cell{1, 2}));
    EXPECT_FALSE(board.takesTouches());
    wait(1.0 / 60);
    EXPECT_EQ(first->cell, (Cell{1, 3}));
    settle();
    EXPECT_EQ(sketch(1, 4)[0].find('.'), std::string::npos);
    EXPECT_TRUE(isSound());
}

TEST_F(TurnTest, TheFirstReshuffleIsSilentAndLaterOnesAreAnnounced) {
    build({"r g r g r g"});
    wait(0.1);
    EXPECT_TRUE(board.takesTouches());
    EXPECT_EQ(board.hintCells().size(), 3u);
    EXPECT_EQ(reshuffleSounds(), 0);

    // Once the y are gone, three r and two g are left to shuffle, so the hint must be a red chain.
    // The last row has to come through the reshuffle unchanged.
    load({"y y y # #", "r g r g r", "B [b] D"});
    hold({{1, 0}, {2, 0}, {3, 0}});
    release();
    wait(1.4);
    EXPECT_EQ(reshuffleSounds(), 1);
    EXPECT_FALSE(board.takesTouches());
    settle();
    EXPECT_EQ(sketch(3, 3)[2], "B [b] D");
    EXPECT_TRUE(isSound());
    play(board.hintCells());
    EXPECT_EQ(level.struck[Red], 3);
}

TEST_F(TurnTest, ABoardThatNoReshuffleCanMendIsReportedOnce) {
    // Three ways to be beyond help: too few of one colour, three reds with no two of them
    // neighbours, and neighbours kept apart by bars. Waiting three seconds would show a second
    // report.
    for (const char* row : {"r g r g", "r # r # r", "r |i r |i r"}) {
        level.deadBoards = 0;
        load({row});
        wait(3);
        EXPECT_EQ(level.deadBoards, 1) << row;
        EXPECT_TRUE(isSound());
    }
}

TEST_F(TurnTest, TheRefreshPropReportsNothingWhileAChainExists) {
    // The loose g and b can form nothing, but the hooked reds are a chain as they stand, so the
    // board is not dead.
    load({"[r] [r] [r] g b"});
    board.relayoutByProp();
    settle();
    EXPECT_EQ(level.deadBoards, 0);
}

TEST_F(TurnTest, TheRefreshPropWaitsForTheTurnToEnd) {
    load({"v v v v v", "? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?", "g g g ? ?"});
    level.monsterThrow = {Teeth};
    hold({{1, 3}, {2, 3}, {3, 3}});
    release();
    board.relayoutByProp();
    // Going frame by frame stops right where the new turn begins, which is when the postponed
    // reshuffle must already be holding touches back.
    while (level.turnsBegun == 0)
        wait(1.0 / 60);
    EXPECT_FALSE(board.takesTouches());
    settle();
    wait(1);
    EXPECT_EQ(reshuffleSounds(), 1);
    EXPECT_TRUE(isSound());
}

TEST_F(TurnTest, ADecidedLevelIsNotSearchedUntilItGoesOn) {
    load({"r r r g"});
    level.ends = true;
    playRow();
    // The lone g has no chain, yet the search is held back while the level is decided.
    // continueLevel then runs it at once, with no time passing before the report.
    EXPECT_EQ(level.deadBoards, 0);
    board.continueLevel();
    EXPECT_EQ(level.deadBoards, 1);
}

TEST_F(TurnTest, ThrowsTakeDifferentCellsAndTheLevelResumesOnce) {
    // After the top row goes, b b y offer exactly three cells for two hero pieces and one slime. A
    // cell used twice would leave one of the counts short.
    load({"r r r", "b b y"});
    level.heroThrows = {GreenHeng, RedShu};
    level.monsterThrow = {Slime, 2};
    playRow();
    EXPECT_EQ(count(GreenHeng) + count(RedShu), 2);
    ASSERT_EQ(covers->children().size(), 1u);
    EXPECT_EQ(static_cast<Sprite*>(covers->children()[0].get())->picture(), "fu_koushui_2.png");
    EXPECT_EQ(level.resumes, 1);
    EXPECT_TRUE(isSound());
}

TEST_F(TurnTest, ThrowsWithoutATargetDoNotHoldTheTurnUp) {
    // With nothing left, nobody has a target. A lone g- is no plain piece for the heroes, but an
    // egg may still take it.
    for (const auto& [row, eggs] : {std::pair{"r r r", 0}, {"r r r g-", 1}}) {
        load({row});
        level.heroThrows = {GreenHeng, RedShu};
        level.monsterThrow = {Egg};
        playRow();
        EXPECT_EQ(count(Egg), eggs);
        EXPECT_EQ(level.resumes, 1);
        EXPECT_TRUE(isSound());
    }
}

TEST_F(TurnTest, AMightyMonsterLaysAThirdEgg) {
    // The extra egg needs a life above 34000; exactly 34000 still gives two.
    for (const auto& [life, eggs] : {std::pair{34000.0f, 2}, {34001.0f, 3}}) {
        load({"r r r b b b b"});
        level.figures.monsterMaxLife = life;
        level.monsterThrow = {Egg, 2};
        playRow();
        EXPECT_EQ(count(Egg), eggs);
        EXPECT_TRUE(isSound());
    }
}

TEST_F(TurnTest, EggsWaitATurnThenJumpOntoTheGoalChainAndTheirCellsRefill) {
    layTwoEggs();
    ASSERT_EQ(count(Egg), 2);
    const Rows laid = sketch(5, 1);
    EXPECT_EQ(at({2, 0})->type, Egg);

    // Cleared so that the counts below cover only the second turn, in which the eggs jump.
    level.resumes = level.turnsBegun = 0;
    play({{1, 2}, {2, 2}, {3, 2}});
    EXPECT_NE(sketch(5, 1), laid);
    EXPECT_EQ(at({2, 0})->type, Red);
    EXPECT_EQ(count(Egg), 2);
    EXPECT_EQ(level.resumes, 1);
    EXPECT_EQ(level.turnsBegun, 1);
    EXPECT_TRUE(isSound());
}

TEST_F(TurnTest, TouchesWaitForTheCellsThatEggsLeaveToRefill) {
    layTwoEggs();
    ASSERT_EQ(count(Egg), 2);

    level.turnsBegun = 0;
    hold({{1, 2}, {2, 2}, {3, 2}});
    release();
    for (int frame = 0; frame < 600 && level.turnsBegun == 0; ++frame)
        wait(1.0 / 60);
    ASSERT_EQ(level.turnsBegun, 1) << "the eggs never handed the turn back";
    // Lets go again at once, so that a touch that was taken does not stay open. It gives false as
    // well when there is no red piece.
    const auto touchARed = [this] {
        const Cells reds = cellsWhere(*this, [](const Piece& piece) { return piece.type == Red; });
        const bool taken = !reds.empty() && board.onTouchBegan(board.getPointByIndex(reds[0]));
        release();
        return taken;
    };
    EXPECT_FALSE(board.takesTouches());
    EXPECT_FALSE(touchARed());
    settle();
    EXPECT_TRUE(touchARed());
}

TEST_F(TurnTest, EggsWithNowhereToJumpStayPut) {
    load({"r r r # g # g", "#", "[b] [b] [b]"});
    level.monsterThrow = {Egg};
    playRow();
    at({1, 2})->hooked = at({2, 2})->hooked = at({3, 2})->hooked = false;
    // When the b row is played, neither a g nor a b is left for the eggs to jump onto.
    play({{1, 2}, {2, 2}, {3, 2}});
    EXPECT_THAT(sketch(7, 1), ElementsAre(". . . # O # O"));
}

TEST_F(TurnTest, VirusesTakeOnePieceATurnUnlessTheChainHasHitOne) {
    // Three viruses become four, so they act once together and not once each, and the bar shields
    // the y. In the second sketch the chain ends beside a virus and removes it, and the g next to
    // the other one is spared.
    load({"r r r # g V |i y", "#", "b b b V V"});
    playRow();
    EXPECT_EQ(count(Virus), 4);
    EXPECT_EQ(count(Yellow), 1);

    load({"r r r V # g V"});
    playRow();
    EXPECT_THAT(sketch(7, 1), ElementsAre(". . . . # g V"));
    EXPECT_EQ(session.number(TempDataType::CollectedXiancao), 3);
}

TEST_F(TurnTest, EarthBlocksActBeforeTheSearchAndNeverShareACell) {
    // Four blocks share three r: each P gets one, and both E reach only for the first, so there is
    // a single B. The r row was a chain at the start, so a dead board proves that the search came
    // after the blocks.
    build({"E # P", "r r r", "E P #", "g # #"});
    settle();
    EXPECT_THAT(sketch(3, 4), ElementsAre("E # P", "B V V", "E P #", "g # #"));
    EXPECT_EQ(level.turnsBegun, 1);
    EXPECT_EQ(level.deadBoards, 1);
    EXPECT_TRUE(isSound());
}

TEST_F(TurnTest, AnEarthBombThatIsHitRestsForATurnAndItsBombOutlastsHits) {
    frequencies = {.red = 100};
    load({"v v v", "r r r E", "r r r g"});
    play({{1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(count(Bomb), 1);
    EXPECT_THAT(level.destroyed, IsEmpty());
    playRow();
    // The pressed picture marks the rest. It is gone again after one more turn in which the block
    // is not hit.
    EXPECT_EQ(at({4, 0})->picture(), "block_tuzha_press.png");
    play({{1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(at({4, 0})->picture(), "block_tuzha.png");
}

TEST_F(TurnTest, ARestingEarthBlockReactsOnlyWhenItWakes) {
    frequencies = {.red = 100};
    load({"v v v", "r r r E", "r r r g"});
    play({{1, 1}, {2, 1}, {3, 1}});
    hold({{1, 0}, {2, 0}, {3, 0}});
    release();
    GBaseSprite& block = *at({4, 0});
    ASSERT_EQ(block.life, 0);
    // A picture that no reaction of its own would give it shows whether one has run.
    block.setPicture("block_tudu_press.png");
    settle();
    // The life goes from 0 on the hit to -10 at rest and to 1 on waking. The borrowed picture
    // survives the first step and is replaced in the second, which places the reaction at the
    // waking.
    EXPECT_EQ(block.life, -10);
    EXPECT_EQ(block.picture(), "block_tudu_press.png");
    play({{1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(block.life, 1);
    EXPECT_EQ(block.picture(), "block_tuzha.png");
}

TEST_F(TurnTest, WhatAnEarthBlockSendsOutFitsItsCellBeforeAndAfterAFall) {
    load({"E # P", "g # y", "r r r"});
    const Ref<GBaseSprite> bomb = at({1, 1});
    EXPECT_EQ(bomb->scaleX(), 1);
    EXPECT_NEAR(bomb->boundingBox().size().width, 48, 8);
    EXPECT_NEAR(at({3, 1})->boundingBox().size().width, 48, 8);
    play({{1, 2}, {2, 2}, {3, 2}});
    // Before the fall the width may be anywhere from 40 to 56; once the piece has landed and had a
    // second to calm down, it must be exactly 48.
    wait(1);
    EXPECT_EQ(bomb->cell.y, 2);
    EXPECT_EQ(bomb->boundingBox().size().width, 48);
}

TEST_F(TurnTest, NothingPendingReachesTheNextBoard) {
    load({"[r] [r] [r] g g g"});
    board.relayoutByProp();
    board.clear();
    load({"[r] [r] [r] g g g"});
    hold({{1, 0}, {2, 0}, {3, 0}});
    release();
    board.clear();

    // This board has a chain of its own, so nothing but a leftover from the cleared boards could
    // change it or call the level.
    const Rows rows{"r r r g b y"};
    load(rows);
    wait(3);
    EXPECT_EQ(sketch(6, 1), rows);
    EXPECT_EQ(level.results + level.resumes, 0);
}

} // namespace
} // namespace vork::test
