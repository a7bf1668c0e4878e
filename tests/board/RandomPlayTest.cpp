/*
 * Plays seeded random games and checks after each turn that the board is sound and takes the next
 * one. `anyBoard` sketches a board, `takeTurn` sets up the level's throws and props and draws a
 * chain, and the test then compares the board with its own search for a chain. All choices come
 * from `dice`, so the seed tells one run from another.
 */
#include "BoardTest.h"
#include "board/BlockManager.h"
#include "board/rules/ChainSearch.h"

#include <random>

namespace vork::test {
namespace {

using enum SpriteType;

/// Plays at random on random boards that hold every kind of piece, cover and bar.
class RandomPlayTest : public BoardTest, public testing::WithParamInterface<int> {
protected:
    bool oneIn(unsigned count) { return dice() % count == 0; }
    template <class T>
    T any(const std::vector<T>& items) {
        // The list must not be empty, as its size is the divisor.
        return items[dice() % items.size()];
    }

    std::string anyCell(bool topRow) {
        const auto color = any<std::string>({"r", "g", "b", "p", "y"});
        // The top row holds nothing but `?`. Below it two cells in three do so too, one in six
        // gets a covered or special piece and one in six a gap or another kind.
        if (topRow || !oneIn(3))
            return "?";
        if (oneIn(2))
            return any<std::string>(
                {"(" + color + ")", "[" + color + "]", "[" + color + "-]", color + "-", color + "|", color + "*"});
        return any<std::string>({".", "#", "D", "K", "B", "W", "F", "S", "C", "V", "P", "E"});
    }

    Rows anyBoard() {
        Rows rows{"v v v v v v v v v"};
        for (int y = 0; y < kRealRows; ++y) {
            std::string barsAbove, cells;
            for (int x = 1; x <= 9; ++x) {
                const auto bar = [this] { return any<std::string>({"w ", "i ", "s ", "t ", "d "}); };
                barsAbove += oneIn(12) ? "-" + bar() : "- ";
                cells += (x > 1 && oneIn(12) ? "|" + bar() : "") + anyCell(y == 0) + " ";
            }
            if (y > 0)
                rows.push_back(barsAbove);
            rows.push_back(cells);
        }
        return rows;
    }

    /// Drags about at random, which also steps back and pokes at what cannot join.
    void wander() {
        hold({oneIn(2) ? board.hintCells().front()
                       : Cell{1 + static_cast<int>(dice() % 9), static_cast<int>(dice() % 7)}});
        // Stops as soon as the chain is empty, which is the case when the first cell was refused;
        // `back` needs a piece.
        for (int i = static_cast<int>(dice() % 40); i > 0 && !board.chainCells().empty(); --i)
            hold({any(squareAround(board.chainCells().back()))});
    }

    void drawHint() {
        hold(board.hintCells());
        // A hint may draw fewer than three pieces, so neighbours of its end are tried until three
        // are joined. Selected pieces are skipped, because dragging onto the last but one would
        // shorten the chain.
        for (const Cell cell : squareAround(board.hintCells().back()))
            if (board.chainCells().size() < 3 && !(at(cell) && at(cell)->isSelect()))
                hold({cell});
        EXPECT_GE(board.chainCells().size(), 3u) << "the hint cannot be drawn";
    }

    void takeTurn() {
        if (oneIn(3))
            level.monsterThrow = {any<SpriteType>({Slime, Teeth, Egg}), any<int>({1, 2, 3})};
        level.heroThrows.clear();
        while (oneIn(2))
            level.heroThrows.push_back(any<SpriteType>({RedShu, GreenShan, BlueHeng, PinkAround, YellowAround}));
        level.reach = any<int>({3, 5, 7, 9, 11});
        level.degree = any<int>({1, 10});
        level.armed = oneIn(8)
                          ? std::optional(any<BoardProp>({BoardProp::RemoveOne, BoardProp::Bullet, BoardProp::Skill}))
                          : std::nullopt;

        // An armed prop acts on the touched piece and draws no chain, so the check in `drawHint`
        // would fail with one.
        level.armed || oneIn(2) ? wander() : drawHint();
        if (oneIn(12))
            board.relayoutByProp();
        release();
        settle();
    }

    std::mt19937 dice{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomPlayTest, KeepsTheBoardSoundAndAlwaysGivesTheTurnBack) {
    // The game draws from its own generator, which needs the seed as well as `dice`.
    Random::getInstance().seed(GetParam());
    frequencies.zuan = 85;
    level.activeHeroes = {Green, Red, Yellow};
    level.figures.goals = {{GoalType::Red, 99}, {GoalType::Fence, 9}};
    for (int game = 0; game < 6; ++game) {
        const Rows rows = anyBoard();
        SCOPED_TRACE(boardText(rows));
        level.deadBoards = 0;
        level.monsterThrow.reset();
        load(rows);
        for (int turn = 0; turn < 40 && level.deadBoards == 0; ++turn) {
            ASSERT_FALSE(board.hintCells().empty()) << "turn " << turn;
            takeTurn();
            ASSERT_TRUE(isSound()) << "turn " << turn;
            // The board must be reported dead exactly when no chain can be found on it.
            ASSERT_EQ(findChain(*this, BlockManager::getInstance().walls()).empty(), level.deadBoards > 0)
                << "turn " << turn;
            // Stops at the first failed `EXPECT` in the turn, which would not end the loop by
            // itself.
            ASSERT_FALSE(HasFailure()) << "turn " << turn;
        }
    }
    // Guards against games that pass because hardly any turn was played out.
    EXPECT_GT(level.results, 40);
}

// The end of the range is excluded, so the seeds are 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(1, 21));

} // namespace
} // namespace vork::test
