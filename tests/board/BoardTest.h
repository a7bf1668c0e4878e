#pragma once

#include "FakeLevel.h"
#include "Sketch.h"
#include "support/DataTest.h"
#include "support/TempDir.h"

namespace vork::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// The real board on a sketch, with a `FakeLevel` round it. Anything reported missing fails the test.
class BoardTest : public DataTest, protected PieceGrid {
protected:
    /// A level without a tutorial.
    static constexpr int kLevel = 19;

    BoardTest();
    ~BoardTest() override;

    /// Builds the board and waits until it takes touches, or has been reported dead.
    void load(const Rows& rows);
    void build(const Rows& rows);

    void wait(double seconds);
    void settle();
    /// Puts the finger down on the first cell, unless it is down already, and drags it over the others.
    void hold(const Cells& cells);
    void release();
    /// Draws the chain, lets go and waits for the next turn.
    void play(const Cells& cells);

    const Piece* pieceAt(Cell cell) const override { return at(cell); }
    GBaseSprite* at(Cell cell) const { return board.getSPByIndex(cell); }
    Rows sketch(int columns, int rows) const { return sketchOf(*this, columns, rows); }
    Cells markedCells() const;
    int count(SpriteType type) const;
    /// Each piece and cover is drawn in its cell, and no picture is left without one.
    testing::AssertionResult isSound() const;

    SpriteManager& board = SpriteManager::getInstance();
    FakeLevel level;
    LevelPropFreq frequencies{20, 20, 20, 20, 20};
    Ref<Node> links, marks, bars, covers, pieces;
    std::vector<std::string> sounds;

private:
    TempDir folder;
    Ref<Node> gameLayer;
    bool fingerDown = false;
};

} // namespace vork::test
