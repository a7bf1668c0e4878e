/*
 * Keeps the current hint in step with the board and decides what happens when there is no chain: a
 * reshuffle, or word to the level that none can help.
 */
#include "board/turn/Hints.h"

#include "board/Board.h"
#include "board/rules/ChainSearch.h"

namespace vork {

ChainOutlook Hints::isNeedReLayout() {
    setHint(findChain(board.grid, board.walls()));
    if (!hint.empty())
        return ChainOutlook::HasChain;
    // Only chainable pieces are weighed here.
    if (!isAlertNotMatch(board.grid, cellsWhere(board.grid, [](const Piece& piece) { return piece.isChainable(); })))
        return ChainOutlook::NeedsReshuffle;
    board.run.dealNotMatch();
    return ChainOutlook::Hopeless;
}

void Hints::checkChains() {
    if (board.flags.levelOver)
        return;
    if (isNeedReLayout() == ChainOutlook::NeedsReshuffle) {
        board.reshuffle.dealCheckLayout(false);
        return;
    }
    // The path that the tutorial prescribes replaces the chain that was found.
    if (board.tutorial.prescribesChain())
        setHint(board.tutorial.handPath());
    // Not reached when a reshuffle was asked for, so the opening one stays silent.
    board.reshuffle.endFirstLayout();
}

void Hints::setHint(const Cells& cells) {
    hint.clear();
    for (const Cell cell : cells)
        if (GBaseSprite* piece = board.grid.at(cell))
            hint.emplace_back(piece);
}

void Hints::update(float seconds) {
    constexpr float kPulseInterval = 2.5f;
    sincePulse += seconds;
    if (sincePulse > kPulseInterval) {
        sincePulse = 0;
        dealAlert();
    }
}

void Hints::dealAlert() {
    float delay = 0;
    // Held pieces wobble in turn, after 0.4, 0.8, 1.2 seconds and so on.
    for (GBaseSprite* piece : hint)
        if (board.grid.holds(*piece))
            piece->wobble(delay += 0.4f);
}

} // namespace vork
