/*
 * Finds chains that can be drawn on the board and tells when a set of pieces cannot form one.
 * findChain gathers the cells of one colour at a time and hands them to findChainAmong, which
 * tries each as the middle of a chain. The helpers read pieces without a null check, so candidate
 * cells must be occupied.
 */
#include "board/rules/ChainSearch.h"

#include <algorithm>

namespace vork {
namespace {

/// Whether a chain from `start` onto the area piece can go on to a piece which that converts.
bool goesOnByArea(const PieceGrid& grid, const Walls& walls, Cell start, Cell area) {
    const Piece& areaPiece = *grid.pieceAt(area);
    if (!grid.pieceAt(start)->canStartChain() || !areaPiece.isClick() || !isAround(areaPiece.type))
        return false;
    // The third piece may be of another colour, since the area piece converts it, but it must be
    // plain, free and reachable.
    return std::ranges::any_of(squareAround(area), [&](Cell cell) {
        const Piece* third = grid.pieceAt(cell);
        return cell != start && third && third->isFreeBullet() && isPlain(third->type) && walls.allowsStep(area, cell);
    });
}

/// The chain that `pivot` makes with its neighbour `other`, and perhaps one of the neighbours met earlier.
Cells chainThrough(const PieceGrid& grid, const Walls& walls, Cell pivot, Cell other, const Cells& earlier) {
    // Both ends touch the pivot, not necessarily each other. One of them must be able to start a
    // chain, and the result begins with that one.
    for (const Cell end : earlier) {
        if (grid.pieceAt(end)->canStartChain())
            return {end, pivot, other};
        if (grid.pieceAt(other)->canStartChain())
            return {other, pivot, end};
    }
    if (goesOnByArea(grid, walls, pivot, other))
        return {pivot, other};
    if (goesOnByArea(grid, walls, other, pivot))
        return {other, pivot};
    return {};
}

} // namespace

std::optional<FoundChain> findChainAmong(const PieceGrid& grid, const Walls& walls, const Cells& candidates) {
    for (const Cell pivot : candidates) {
        Cells neighbours;
        for (const Cell other : candidates) {
            if (other == pivot || !walls.allowsStep(pivot, other))
                continue;
            if (Cells chain = chainThrough(grid, walls, pivot, other, neighbours); !chain.empty())
                return FoundChain{pivot, std::move(chain)};
            // Added only after the test, so a cell is never paired with itself: with neighbours A,
            // B and C, B is tried with A, then C with A and B.
            neighbours.push_back(other);
        }
    }
    return std::nullopt;
}

Cells findChain(const PieceGrid& grid, const Walls& walls) {
    for (const SpriteType color : kSearchOrder) {
        const auto fits = [color](const Piece& piece) { return piece.isChainable() && piece.isSameType(color); };
        if (const auto found = findChainAmong(grid, walls, cellsWhere(grid, fits)))
            return found->cells;
    }
    return {};
}

bool joinsChain(const Walls& walls, Cell last, SpriteType type, const Piece& piece) {
    return piece.isChainable() && piece.isSameType(type) && walls.allowsStep(last, piece.cell);
}

bool isAlertNotMatch(const PieceGrid& grid, const Cells& cells) {
    PerColor<int> counts{};
    PerColor<bool> hasArea{};
    int total = 0;
    for (const Cell cell : cells)
        if (const Piece& piece = *grid.pieceAt(cell); piece.isClick()) {
            ++total;
            ++counts[colorIndex(piece.type)];
            hasArea[colorIndex(piece.type)] |= isAround(piece.type);
        }
    // Two reds with an area piece among them suffice once the total exceeds three, for example
    // beside two blues, because the area piece can convert one.
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] >= kShortestChain || (counts[i] == 2 && hasArea[i] && total > kShortestChain))
            return false;
    return true;
}

} // namespace vork
