#pragma once

#include "board/Cell.h"

namespace vork {

/// Which cell edges are closed by bars. A cell keeps its top and its left edge; the others belong to its neighbours.
class Walls {
public:
    /// False off the board.
    bool top(Cell cell) const { return cell.isOnBoard() && edges[cell].top; }
    bool left(Cell cell) const { return cell.isOnBoard() && edges[cell].left; }

    /// Closes or opens the edge between two cells that share one.
    void set(Cell a, Cell b, bool closed);

    /// Whether a chain may step, or a piece slide, from one cell to the other. A diagonal is closed by a straight
    /// run of bars through its corner, and by two bars that box in either cell there.
    bool allowsStep(Cell from, Cell to) const;

private:
    struct Edges {
        bool top = false;
        bool left = false;
    };

    CellMap<Edges> edges;
};

} // namespace vork
