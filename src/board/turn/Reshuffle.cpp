/*
 * Carries a reshuffle from the request to the new layout. A request goes through Announced to Due,
 * update waits there for an idle board with no chain being drawn, and rearrange ends in Sliding
 * while the pieces travel. Before the first layout has ended, the notice and the slide are left
 * out.
 */
#include "board/turn/Reshuffle.h"

#include "board/Board.h"
#include "board/rules/ChainSearch.h"
#include "board/rules/Shuffle.h"
#include "shell/AcManager.h"
#include "shell/AudioPlayer.h"

#include <utility>

namespace vork {
namespace {

constexpr float kNoticeSeconds = 1.3f;
constexpr float kSlideSeconds = 0.2f;

Cells movableCells(const BoardGrid& grid) {
    return cellsWhere(grid, [&grid](const Piece& piece) {
        // Pieces that have not yet left their start cell keep their place, and so do bombs.
        return piece.canFall() && piece.type != SpriteType::Bomb && !grid.at(piece.cell)->onStartCell;
    });
}

} // namespace

void Reshuffle::dealCheckLayout(bool byProp) {
    // A prop that joins a waiting automatic request makes it a prop reshuffle.
    forProp = forProp || byProp;
    if (firstLayout) {
        phase = Phase::Due;
        return;
    }
    AudioPlayer::getInstance().playSound(SoundType::Reshuffle);
    showRelayoutAlert();
    // The running timer is kept, so a repeated request does not delay the reshuffle.
    if (phase == Phase::Announced || phase == Phase::Due)
        return;
    phase = Phase::Announced;
    board.stage.after(kNoticeSeconds, [this] { phase = Phase::Due; });
}

void Reshuffle::showRelayoutAlert() {
    if (std::exchange(mayShowNotice, false))
        board.stage.moveSpAction("image/re_layout.png");
}

void Reshuffle::update() {
    if (phase != Phase::Due || !board.isIdle() || !board.input.chain().pieces.empty())
        return;
    // Cleared first, because rearrange may set Sliding. firstLayout changes last, because
    // rearrange still reads it.
    phase = Phase::None;
    dealRelayout();
    firstLayout = false;
}

void Reshuffle::dealRelayout() {
    const bool byProp = std::exchange(forProp, false);
    // The board may have changed during the wait, so an automatic request checks again.
    if (!byProp && board.hints.isNeedReLayout() != ChainOutlook::NeedsReshuffle)
        return;

    const Cells movable = movableCells(board.grid);
    const auto order = isAlertNotMatch(board.grid, movable)
                           ? std::nullopt
                           : shuffleUntilChain(board.grid, board.walls(), movable, byProp);
    if (order) {
        rearrange(*order, movable);
        // The old hint no longer fits the new layout.
        board.hints.isNeedReLayout();
    } else if (findChain(board.grid, board.walls()).empty()) {
        board.run.dealNotMatch();
    }
}

void Reshuffle::rearrange(const Cells& from, const Cells& to) {
    // All pieces are collected before the first is placed, since placing changes what the grid
    // holds in cells still to be read.
    PieceList pieces;
    for (const Cell cell : from)
        pieces.emplace_back(board.grid.at(cell));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        GBaseSprite& piece = *pieces[i];
        const Vec2 centre = board.grid.centreOf(to[i]);
        board.grid.setSPByIndex(to[i], piece);
        if (firstLayout)
            piece.setPosition(centre);
        else
            AcManager::getInstance().exeMove(&piece, kSlideSeconds, centre,
                                             [&piece, centre] { piece.setPosition(centre); });
    }
    if (firstLayout)
        return;
    phase = Phase::Sliding;
    board.stage.after(kSlideSeconds, [this] {
        // A new request may have come during the slide, and its phase must not be wiped.
        if (phase == Phase::Sliding)
            phase = Phase::None;
    });
}

} // namespace vork
