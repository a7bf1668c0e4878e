/*
 * Drags a finger over the real board and checks the chain, its links, the lent skills, the marks
 * and the level's preview. `hold` keeps the finger down, so a later call goes on with the same
 * chain, and dragging onto the last piece but one takes the last one off. `release` ends the
 * chain: three or more pieces play a turn, fewer are undone without costing a step. Columns count
 * from 1, rows from 0 downwards.
 */
#include "BoardTest.h"

#include "engine/anim/ParticleSystem.h"

#include <fmt/core.h>

namespace vork::test {
namespace {

using enum SpriteType;
using ChainTest = BoardTest;

TEST_F(ChainTest, GrowsOverNeighboursOfItsColourAndShrinksByAStepBack) {
    load({"r r |i r g", "b r (r) r", "r W r b"});
    // Only four of these cells join: (1, 1) is blue, the bar shuts off (3, 0), (3, 1) is covered,
    // and (3, 2) is no neighbour of (2, 0) at its first visit but is one of (2, 1) at its second.
    hold({{1, 0}, {1, 1}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 1}, {3, 2}});
    EXPECT_THAT(board.chainCells(), ElementsAre(Cell{1, 0}, Cell{2, 0}, Cell{2, 1}, Cell{3, 2}));
    ASSERT_EQ(links->children().size(), 3u);
    EXPECT_EQ(links->childByTag(1)->rotation(), 0);
    EXPECT_EQ(links->childByTag(2)->rotation(), 90);
    EXPECT_EQ(links->childByTag(3)->rotation(), 45);
    EXPECT_EQ(at({2, 1})->picture(), "red_plain_press.png");
    EXPECT_EQ(at({1, 1})->opacity(), 156);
    EXPECT_EQ(at({2, 2})->opacity(), 255);

    // (1, 0) is not the last piece but one, so it changes nothing; (2, 1) and (2, 0) then take off
    // one piece each, with `8.mp3` as their sound.
    hold({{1, 0}, {2, 1}, {2, 0}});
    EXPECT_THAT(board.chainCells(), ElementsAre(Cell{1, 0}, Cell{2, 0}));
    EXPECT_EQ(links->children().size(), 1u);
    release();
    EXPECT_EQ(level.figures.stepsLeft, 20);
    EXPECT_TRUE(board.takesTouches());
    EXPECT_TRUE(isSound());
    EXPECT_THAT(sounds,
                ElementsAre("sound/1.mp3", "sound/2.mp3", "sound/3.mp3", "sound/4.mp3", "sound/8.mp3", "sound/8.mp3"));
}

TEST_F(ChainTest, StartsOnlyOnAColouredPieceAndNotInItsCorner) {
    load({"r r r r* (r) D W"});
    for (const Cell cell : {Cell{4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}})
        EXPECT_FALSE(board.onTouchBegan(board.getPointByIndex(cell))) << cell.x;
    // A round touch area cannot satisfy both lines: the refused point is the nearer one, 722
    // against 725 in squared distance. A limit on the sum of the offsets can, as they make 38 and
    // 37.
    EXPECT_FALSE(board.onTouchBegan(board.getPointByIndex({1, 0}) + Vec2{19, -19}));
    EXPECT_TRUE(board.onTouchBegan(board.getPointByIndex({1, 0}) + Vec2{23, -14}));
}

TEST_F(ChainTest, PreviewsThePowerOfEverythingThatItWillClear) {
    level.figures.heroes = {{.skillPiece = RedHeng, .hasSkill = true, .power = 150, .yingPower = 900}};
    level.immunity = Blue;
    load({"r- r r b y", "[r] r r (g) [p]"});
    hold({{1, 0}, {2, 0}, {3, 0}});
    // Two plain reds at 150, the skill piece at 900 and 55 for the swept yellow. The swept blue is
    // listed among the hits but adds nothing, as the level is immune to it.
    EXPECT_EQ(level.preview.value, 150 + 150 + 900 + 55);
    EXPECT_THAT(level.preview.hits, ElementsAre(ColorHits{Red, 3}, ColorHits{Yellow, 1}, ColorHits{Blue, 1}));

    hold({{3, 1}, {2, 1}, {1, 1}});
    EXPECT_EQ(level.preview.level, AttackLevel::Times12);
    EXPECT_FLOAT_EQ(level.preview.value, (4 * 150 + 900) * 1.2f);
    hold({{2, 1}, {3, 1}});
    // Four chained pieces and the swept (2, 1) make five. The hooked red is left out, the slimed
    // green is not listed and the hooked pink is listed with zero.
    EXPECT_THAT(level.preview.hits, ElementsAre(ColorHits{Red, 4 + 1}, ColorHits{Pink, 0}));
}

TEST_F(ChainTest, ItsSkillTravelsToTheEndAndComesBack) {
    const Rows rows{"r- r b g", "y W r p"};
    level.reach = 3;
    load({rows[0], rows[1]});
    hold({{1, 0}, {2, 0}, {3, 1}});
    EXPECT_THAT(sketch(4, 2), ElementsAre("r r b g", "y W r- p"));
    EXPECT_THAT(markedCells(), ElementsAre(Cell{2, 1}, Cell{3, 1}, Cell{4, 1}));
    EXPECT_EQ(marks->children().size(), 3u);

    hold({{2, 0}});
    EXPECT_THAT(sketch(4, 2), ElementsAre("r r- b g", "y W r p"));
    EXPECT_THAT(markedCells(), ElementsAre(Cell{1, 0}, Cell{2, 0}, Cell{3, 0}));
    release();
    EXPECT_EQ(sketch(4, 2), rows);
    EXPECT_TRUE(isSound());
}

TEST_F(ChainTest, ASkillThatIsReachedFiresAcrossTheSweep) {
    level.reach = 3;
    load({"r r b y g", "y r- g- y g", "y p b| y g", "y y y y g"});
    hold({{2, 1}});
    // The green row piece turns to sweep its column, and that turns the blue column piece to sweep its row.
    EXPECT_THAT(markedCells(),
                ElementsAre(Cell{1, 1}, Cell{2, 1}, Cell{2, 2}, Cell{3, 0}, Cell{3, 1}, Cell{3, 2}, Cell{4, 2}));
    EXPECT_EQ(at({3, 1})->rotation(), 90);
    EXPECT_EQ(at({3, 2})->rotation(), 90);
    EXPECT_EQ(at({2, 1})->rotation(), 0);
}

TEST_F(ChainTest, DraggingBackFromABombSparesEverything) {
    load({"r r r y W", "b g r- B g", "y y |w y b b"});
    hold({{1, 0}, {2, 0}, {3, 0}, {3, 1}});
    EXPECT_EQ(markedCells().size(), 16u);
    // The row piece leaves the chain, so the blast it set off must be unmarked. The three plain
    // pieces still play a turn, and a forgotten mark would cost the bomb or the bar.
    hold({{3, 0}});
    EXPECT_THAT(markedCells(), IsEmpty());
    release();
    settle();
    EXPECT_THAT(level.destroyed, IsEmpty());
    EXPECT_EQ(count(Bomb), 1);
    EXPECT_EQ(bars->children().size(), 1u);
}

TEST_F(ChainTest, AnAreaPieceConvertsItsPlainNeighboursUntilItLeaves) {
    const Rows rows{"g [b] y- p", "r r* b p", "W (y) p g"};
    load(rows);
    hold({{1, 1}, {2, 1}});
    EXPECT_THAT(sketch(4, 3), ElementsAre("r [b] y- p", "r r* r p", "W (y) r g"));
    EXPECT_EQ(at({3, 1})->opacity(), 255);
    hold({{1, 1}});
    EXPECT_EQ(sketch(4, 3), rows);
    EXPECT_EQ(at({3, 1})->opacity(), 156);

    // (1, 0) was green and can join only because the area piece has turned it red. The other
    // converted pieces stay red but are not cleared, so three strike.
    hold({{2, 1}, {1, 0}});
    release();
    wait(0.1);
    EXPECT_EQ(at({3, 1})->type, Red);
    EXPECT_EQ(level.struck[Red], 3);
}

TEST_F(ChainTest, AnAreaGrowsWithItsHero) {
    level.degree = 5;
    load({"r r* g g g"});
    hold({{1, 0}, {2, 0}});
    EXPECT_THAT(sketch(5, 1), ElementsAre("r r* r r g"));
}

TEST_F(ChainTest, AnAreaPieceThatCarriedASkillIsItselfAgainAfterwards) {
    const Rows rows{"r- r* g"};
    load(rows);
    hold({{1, 0}, {2, 0}});
    // The skill replaces the area piece's own type, and the converted green gets the lent type as
    // well. A step back and a chain that is too short must both restore the row.
    EXPECT_THAT(sketch(3, 1), ElementsAre("r r- r-"));
    hold({{1, 0}});
    EXPECT_EQ(sketch(3, 1), rows);
    hold({{2, 0}});
    release();
    EXPECT_EQ(sketch(3, 1), rows);
}

TEST_F(ChainTest, PropsActOnTheTouchedPiece) {
    load({"b g b [y] y y", "r r r r- p p"});
    level.armed = BoardProp::Bullet;
    // The hook refuses the bullet, and below, a piece with a skill refuses another. A refused prop
    // stays armed for the next touch.
    play({{4, 0}});
    play({{2, 0}});
    level.armed = BoardProp::Skill;
    play({{4, 1}});
    play({{6, 1}, {5, 1}});
    EXPECT_THAT(sketch(6, 2), ElementsAre("b o b [y] y y", "r r r r- p p-"));
    EXPECT_EQ(level.figures.stepsLeft, 20);

    EXPECT_FALSE(board.onTouchBegan(board.getPointByIndex({2, 0})));
    play({{1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(level.struck[Blue], 3);

    level.armed = BoardProp::RemoveOne;
    play({{1, 1}, {2, 1}});
    EXPECT_EQ(level.struck[Red], 1);
    EXPECT_EQ(level.figures.stepsLeft, 18);
    EXPECT_THAT(level.spent, ElementsAre(BoardProp::Bullet, BoardProp::Skill, BoardProp::RemoveOne));
    EXPECT_TRUE(isSound());
}

TEST_F(ChainTest, APropBurstsHigherOverAPieceNearerTheTop) {
    struct Case {
        BoardProp prop;
        Cell cell;
        float rise;
    };
    load({"r g b y p", "g b y p r", "b y p r g", "y p r g b", "p r g b y", "r g b y p", "g b y p r"});
    // The rises fit six units for each row above row 6: 36, 12 and 0.
    for (const auto& [prop, cell, rise] : {Case{BoardProp::Bullet, {1, 0}, 36}, Case{BoardProp::Skill, {2, 4}, 12},
                                           Case{BoardProp::RemoveOne, {3, 6}, 0}}) {
        level.armed = prop;
        const std::size_t before = board.gameLayer()->children().size();
        hold({cell});
        const Node* burst = board.gameLayer()->children().back();
        ASSERT_EQ(board.gameLayer()->children().size(), before + 1) << cell.y;
        ASSERT_NE(dynamic_cast<const ParticleSystem*>(burst), nullptr) << cell.y;
        const Vec2 expected = board.toGameLayer(board.getPointByIndex(cell) + Vec2{0, rise});
        EXPECT_LT((burst->position() - expected).length(), 0.01f) << cell.y;
        release();
        settle();
    }
}

TEST_F(ChainTest, OnTheAreaLessonOnlyTheYellowAreaPieceLiftsItsNeighboursOutOfTheMask) {
    session.updateTempData(TempDataType::CurrentLevel, Value(6));
    for (const auto& [start, area, lifts] : {std::tuple{"y", "y*", true}, {"r", "r*", false}}) {
        build({"g b g b g b g", "b g b g b g b", "g b g b g b g", fmt::format("b g b g {} b g", area),
               fmt::format("g b g b {} g b", start)});
        board.showNewAlert();
        settle();
        hold({{5, 4}, {5, 3}});
        ASSERT_EQ(board.chainCells().size(), 2u) << area;
        EXPECT_EQ(at({6, 4})->globalZ() > 0, lifts) << area;
        release();
    }
}

TEST_F(ChainTest, ABombSendsAColourlessBulletToTheGreenHero) {
    load({"r r r- B", "r y r"});
    level.armed = BoardProp::Bullet;
    play({{2, 1}});
    // The chain holds two reds and the bullet, and the blast adds the three other reds. Caught in
    // it, the bullet counts for green, not for the colour of the chain.
    play({{1, 0}, {2, 1}, {3, 0}});
    EXPECT_EQ(level.struck, (std::map<SpriteType, int>{{Red, 5}, {Green, 1}}));
}

TEST_F(ChainTest, ABombDoesNotRecolourTheColourlessBulletThatCarriesTheSkill) {
    load({"B y r r-", "g r r g"});
    level.armed = BoardProp::Bullet;
    play({{2, 0}});
    // With the bullet at (2, 0) as the end, the sweep reaches the bomb in its row. Moving on to
    // (2, 1) takes that back: four chained pieces and the swept (3, 1) make five reds, and the
    // bomb stays.
    play({{4, 0}, {3, 0}, {2, 0}, {2, 1}});
    EXPECT_EQ(level.struck[Red], 5);
    EXPECT_EQ(count(Bomb), 1);
}

} // namespace
} // namespace vork::test
