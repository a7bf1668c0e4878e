/*
 * Stores a shared edge once, in the cell to its lower right, so `set` and `allowsStep` find it by
 * the same two maxima.
 */
#include "board/Walls.h"

#include <algorithm>
#include <cstdlib>

namespace vork {

void Walls::set(Cell a, Cell b, bool closed) {
    // For (2, 3) and (3, 3) the keeper is (3, 3), and its left edge parts them.
    const Cell keeper{std::max(a.x, b.x), std::max(a.y, b.y)};
    if (keeper.isOnBoard())
        (a.x == b.x ? edges[keeper].top : edges[keeper].left) = closed;
}

bool Walls::allowsStep(Cell from, Cell to) const {
    if (from == to)
        return true;
    if (std::abs(from.x - to.x) > 1 || std::abs(from.y - to.y) > 1)
        return false;

    const Cell lowerRight{std::max(from.x, to.x), std::max(from.y, to.y)};
    if (from.x == to.x)
        return !top(lowerRight);
    if (from.y == to.y)
        return !left(lowerRight);

    // The four edges that meet at the corner which the step passes through.
    const bool west = top(lowerRight.moved(-1, 0));
    const bool east = top(lowerRight);
    const bool north = left(lowerRight.moved(0, -1));
    const bool south = left(lowerRight);
    if ((west && east) || (north && south))
        return false;
    // True between the lower left and upper right cells: west and south box in the first, east and
    // north the second.
    const bool rises = from != lowerRight && to != lowerRight;
    return rises ? !(west && south) && !(east && north) : !(east && south) && !(west && north);
}

} // namespace vork
