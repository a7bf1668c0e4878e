/*
 * Checks the board's rules as plain functions, with no turn being played. Most tests draw a small
 * board as text, let Sketch turn it into a grid, walls and drop cells, and hand those to the rule
 * under test. In a sketch the first word of a row is column 1, and the first row that holds
 * neither drops nor bars is row 0.
 */
#include "Sketch.h"
#include "board/pieces/PieceKinds.h"
#include "board/rules/AttackValue.h"
#include "board/rules/ChainSearch.h"
#include "board/rules/Gravity.h"
#include "board/rules/Sweeps.h"
#include "board/rules/Targets.h"

#include <gmock/gmock.h>

namespace vork::test {
namespace {

using enum SpriteType;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Walls, CloseADiagonalByAStraightRunOrByBoxingACellIn) {
    struct Case {
        Rows rows;
        bool falling, rising;
    };
    // One bar at the point where four cells meet leaves both diagonals open, and two in line shut
    // both. Two at a right angle shut only the diagonal of the cell they enclose: in the fourth
    // case bars to the left of and below {2, 0} close its way to {1, 1}, while {1, 0} to {2, 1}
    // stays open.
    for (const auto& [rows, falling, rising] : {
             Case{{"r |w r", "r r"}, true, true},
             Case{{"r |w r", "r |w r"}, false, false},
             Case{{"r r", "-w -w", "r r"}, false, false},
             Case{{"r |w r", "- -w", "r r"}, true, false},
             Case{{"r r", "-w -", "r |w r"}, true, false},
             Case{{"r |w r", "-w -", "r r"}, false, true},
             Case{{"r r", "- -w", "r |w r"}, false, true},
         }) {
        SCOPED_TRACE(testing::PrintToString(rows));
        const Walls walls = Sketch(rows).walls;
        EXPECT_EQ(walls.allowsStep({1, 0}, {2, 1}), falling);
        EXPECT_EQ(walls.allowsStep({2, 1}, {1, 0}), falling);
        EXPECT_EQ(walls.allowsStep({1, 1}, {2, 0}), rising);
        EXPECT_EQ(walls.allowsStep({2, 0}, {1, 1}), rising);
        EXPECT_FALSE(walls.allowsStep({1, 0}, {3, 0}));
    }
}

TEST(Gravity, ChoosesTheMoveOfAPiece) {
    struct Case {
        const char* what;
        Rows rows;
        std::optional<Cell> to;
    };
    // The piece asked about is at {2, 1}. A side is passed over when its column will be filled
    // from above: a loose g at {1, 0} is going to drop past {1, 1}, so r takes {3, 2}. Hooked or
    // lying on a bar, that g stays, and r may go to {1, 2}.
    for (const auto& [what, rows, to] : {
             Case{"down before any slide", {"# # #", "# r #", ". . ."}, Cell{2, 2}},
             Case{"left before right", {"# # #", "# r #", ". W ."}, Cell{1, 2}},
             Case{"round a bar", {"# # #", "# r #", "- -i -", "# . ."}, Cell{3, 2}},
             Case{"not out of a barred corner", {"# # #", "# |i r #", "- -i -", ". . #"}, {}},
             Case{"not into a column that feeds itself", {"g # #", ". r #", ". W ."}, Cell{3, 2}},
             Case{"into one whose piece is hooked", {"[g] # #", ". r #", ". W ."}, Cell{1, 2}},
             Case{"into one whose piece lies on a bar", {"g # #", "-i", ". r #", ". W ."}, Cell{1, 2}},
             Case{"to neither side while the piece above will slide", {"# g #", ". r #", ". W ."}, {}},
         }) {
        const Sketch sketch(rows);
        EXPECT_EQ(nextFall(sketch.grid, sketch.walls, {}, {2, 1}), to) << what;
    }
}

TEST(Gravity, FollowsAPieceThatIsLeavingButKeepsOutOfAReservedCell) {
    // Rows have no sign for a piece in motion, so this grid answers {1, 1} with a moving one and
    // passes other cells on to the sketch.
    struct Leaving : Sketch, PieceGrid {
        using Sketch::Sketch;
        const Piece* pieceAt(Cell cell) const override { return cell == Cell{1, 1} ? &mover : grid.pieceAt(cell); }
        Piece mover{.type = Green, .moving = true};
    } sketch({"r", "g", "."});
    CellMap<bool> reserved;
    EXPECT_EQ(nextFall(sketch, sketch.walls, reserved, {1, 0}), (Cell{1, 1}));
    reserved[{1, 1}] = true;
    EXPECT_EQ(nextFall(sketch, sketch.walls, reserved, {1, 0}), std::nullopt);
}

TEST(ShadowBoard, TellsWhereEachNewPieceComesToRest) {
    Sketch sketch({"v . .", ". # #", "r # #", ". . #", "W . #"});
    // Results come in dropping order. The r slides off the W to {2, 3}; the first new piece stops
    // at {1, 2}, the second slides from {1, 1} to {2, 2}, and the last two fill {1, 1} and {1, 0}.
    EXPECT_THAT(sketch.grid.fallToRest(sketch.walls, sketch.dropCells),
                ElementsAre(Cell{1, 2}, Cell{2, 2}, Cell{1, 1}, Cell{1, 0}));
    EXPECT_EQ(sketch.grid.pieceAt({2, 3})->type, Red);
}

TEST(ShadowBoard, ComesToRestWhenTheRimIsOpen) {
    ShadowBoard empty;
    EXPECT_EQ(empty.fallToRest({}, {{1, 0}}).back(), (Cell{1, 0}));
}

TEST(ChainSearch, FindsOnlyChainsThatCanBeDrawn) {
    struct Case {
        const char* what;
        Rows rows;
        Cells chain;
    };
    // An empty list means no chain. A chain may end on an area piece but not start on one, so r*
    // r- r- is given from column 3. Two cells suffice in g r* r because the area piece converts
    // the g beside it.
    for (const auto& [what, rows, chain] : {
             Case{"a bend", {"r g r", "b r b"}, {{1, 0}, {2, 1}, {3, 0}}},
             Case{"red before green", {"g g g", "r r r"}, {{1, 1}, {2, 1}, {3, 1}}},
             Case{"hooked pieces", {"[r] [r] [r]"}, {{1, 0}, {2, 0}, {3, 0}}},
             Case{"not slimed ones", {"r (r) r"}, {}},
             Case{"not across a bar", {"r r |w r"}, {}},
             Case{"from the end that is not an area piece", {"r* r- r-"}, {{3, 0}, {2, 0}, {1, 0}}},
             Case{"not between two area pieces", {"r* r r*"}, {}},
             Case{"on through what an area piece converts", {"g r* r"}, {{3, 0}, {2, 0}}},
             Case{"not if that is hooked", {"[g] r* r"}, {}},
             Case{"or barred", {"g |i r* r"}, {}},
             Case{"or a skill piece", {"g- r* r"}, {}},
         }) {
        const Sketch sketch(rows);
        EXPECT_EQ(findChain(sketch.grid, sketch.walls), chain) << what;
    }
}

TEST(ChainSearch, LetsAColourlessBulletJoinAChainButNotStartOne) {
    Sketch sketch({"g b b"});
    sketch.grid.put({1, 0}, newPiece(CommanBullet));
    // The search has to begin at the b in column 3; once that cell is colourless too, both ends
    // are and nothing is found.
    EXPECT_THAT(findChain(sketch.grid, sketch.walls), ElementsAre(Cell{3, 0}, Cell{2, 0}, Cell{1, 0}));
    sketch.grid.put({3, 0}, newPiece(CommanBullet));
    EXPECT_THAT(findChain(sketch.grid, sketch.walls), IsEmpty());
}

TEST(ChainSearch, KnowsWhenNoReshuffleCanHelp) {
    // Two reds, one of them an area piece, are enough with two other pieces on the board, but not
    // with one.
    for (const auto& [row, hopeless] :
         {std::pair{"y r y g y", false}, {"r b r g", true}, {"r b r* g", false}, {"r b r*", true}}) {
        const Sketch sketch({row});
        const Cells bullets = cellsWhere(sketch.grid, [](const Piece& piece) { return piece.isBullet(); });
        EXPECT_EQ(isAlertNotMatch(sketch.grid, bullets), hopeless) << row;
    }
}

TEST(Sweeps, ShapesGrowWithTheirRadiusAndStopAtTheEdge) {
    for (const auto& [radius, size] : {std::pair{0, 0u}, {1, 9u}, {2, 13u}, {3, 17u}, {4, 21u}, {5, 27u}, {6, 0u}})
        EXPECT_EQ(shapeAround({5, 4}, radius).size(), size) << radius;
    EXPECT_THAT(shapeAround({5, 4}, 3), testing::Contains(Cell{7, 5}));
    EXPECT_THAT(shapeAround({5, 4}, 3), testing::Not(testing::Contains(Cell{7, 4})));
    // Radius 2 covers the 13 cells within two steps along rows and columns; from the corner 6 of
    // them are on the board.
    EXPECT_THAT(shapeAround({0, 0}, 2),
                ElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{2, 0}, Cell{0, 1}, Cell{1, 1}, Cell{0, 2}));
}

TEST(AttackValue, RisesWithTheLengthOfTheChain) {
    for (const auto& [length, multiplier] :
         {std::pair{5, 1.0f}, {6, 1.2f}, {9, 1.2f}, {10, 1.5f}, {14, 1.5f}, {15, 2.0f}})
        EXPECT_EQ(multiplierOf(attackLevelOf(length)), multiplier) << length;
}

TEST(Targets, HeroesAimAtTheTopmostPlainPieces) {
    const Sketch sketch({"r- g [g] (g) g* W", "b # b"});
    // In the top row only the g in column 2 is free of skill, hook, slime and area marks. With 9
    // instead of 8 that g no longer qualifies and the search moves down a row.
    EXPECT_THAT(heroSkillTargets(sketch.grid, 8), ElementsAre(Cell{2, 0}));
    EXPECT_THAT(heroSkillTargets(sketch.grid, 9), ElementsAre(Cell{1, 1}, Cell{3, 1}));
}

TEST(Targets, MonstersAimWhereItHurts) {
    const Sketch sketch({"r r r b", "g g- g y", "y F b y"});
    // Red is passed over at 0 although r r r is ready, and the two b cannot make the chain that
    // Blue at 3 would want. That leaves the green row, which is hit in its middle.
    EXPECT_THAT(dealBestPos(sketch.grid, sketch.walls, {{GoalType::Green, 1}, {GoalType::Red, 0}, {GoalType::Blue, 3}}),
                ElementsAre(Cell{2, 1}));
    EXPECT_EQ(fenceTarget(sketch.grid, sketch.walls, Slime), (Cell{2, 1}));
    EXPECT_EQ(fenceTarget(sketch.grid, sketch.walls, Teeth), std::nullopt);
    EXPECT_EQ(enemyTargets(sketch.grid, Teeth).size() + 1, enemyTargets(sketch.grid, Egg).size());
}

} // namespace
} // namespace vork::test
