#pragma once

#include "board/Cell.h"

namespace vork {

struct Board;
class GBaseSprite;

/// Lets the pieces fall, a step each frame, feeds new ones in at the drop cells, and notices when all lie still.
class Motion {
public:
    static constexpr int kStepsPerCell = 6;

    explicit Motion(Board& board) : board(board) {}

    void addDropCell(Cell cell) { dropCells.push_back(cell); }
    /// Plans a refill and sets the board in motion.
    void startMove();
    void update();
    bool isMoving() const { return moving; }

private:
    struct Fall {
        Cell to;
        int stepsLeft = 0;
    };

    void wakeEarthBlocks();
    void layoutSprite();
    bool isCanMove(GBaseSprite& piece);
    void upPostion(GBaseSprite& piece);
    void dealMoveEnd();

    Board& board;
    Cells dropCells;
    /// By the cell that the piece is leaving.
    CellMap<Fall> falls;
    CellMap<bool> reserved;
    bool moving = false;
    int stillFrames = 0;
};

} // namespace vork
