#include "board/chain/Clearing.h"

#include "board/BlockManager.h"
#include "board/Board.h"
#include "board/CoversManager.h"
#include "shell/AudioPlayer.h"
#include "shell/ResourceNames.h"

namespace vork {
namespace {

/// The harm that one chain does to the board.
class Clearing {
public:
    explicit Clearing(Board& board) : board(board) {}

    void sweep() {
        bool explodes = false;
        for (GBaseSprite* piece : board.grid.pieces()) {
            piece->targeted = piece->eggTarget = false;
            piece->settled = true;
            if (piece->isCover() && !piece->bombed) {
                if (piece->reached)
                    wipeSlime(*piece);
            } else if (piece->isSelect() || piece->isMarked()) {
                explodes = explodes || piece->isMarked();
                clearPiece(*piece);
            }
        }
        if (explodes)
            AudioPlayer::getInstance().playSound(SoundType::Bomb);
    }

    /// Each cleared bullet hits the bar on each of its sides or, where there is none, its neighbour.
    void dealPropAndBlock() {
        for (const SpriteType color : kClearingOrder)
            for (const GBaseSprite* piece : bullets[colorIndex(color)])
                for (const Cell side : sidesOf(piece->cell))
                    if (!BlockManager::getInstance().hitBar(piece->cell, side, piece->isMarked()))
                        hitNeighbour(board.grid.at(side));
    }

    PerColor<PieceList> bullets;
    std::vector<SpriteType> destroyed;
    bool virusHit = false;

private:
    void wipeSlime(GBaseSprite& piece) {
        piece.removeCover();
        clearAroundLineBlock(piece);
    }

    void clearPiece(GBaseSprite& piece) {
        if (!piece.isBullet()) {
            blast(piece);
            clearAroundLineBlock(piece);
        } else if (piece.hooked) {
            unhook(piece);
        } else {
            piece.removeCover();
            bullets[colorIndex(piece.type)].emplace_back(&piece);
        }
    }

    /// The piece stays, free to fall, unless a bomb takes it along with its hook.
    void unhook(GBaseSprite& piece) {
        piece.hooked = false;
        piece.setSelect(false);
        if (piece.bombed) {
            playBombAnim(board.grid.layer(), piece.position());
            board.grid.removeNode(piece);
        } else {
            board.stage.playParticle(res::particle::kClaw, piece.position());
        }
        CoversManager::getInstance().removeSPByIndex(piece.cell);
    }

    /// A prop or an obstacle that a skill or a bomb has marked loses all its life.
    void blast(GBaseSprite& piece) {
        if (piece.type == SpriteType::Bomb) {
            // It counts for the bomb goal even when the mark only takes its cover and it stays.
            destroyed.push_back(piece.type);
            piece.exeAction();
        } else if (piece.life > 0) {
            damage(piece, piece.life);
        }
    }

    /// A piece that a row, column or fan reaches is left to its own clearing. One that only a bomb marked and that is
    /// still here (a bomb that has just lost its slime, a broken fence) is hit like any other. The bullets that this
    /// chain clears have lost their slime by now, so each counts for its colour once, when it arrives.
    void hitNeighbour(GBaseSprite* piece) {
        if (!piece || piece->isChainable() || piece->reached || alreadyHit[piece->cell])
            return;
        alreadyHit[piece->cell] = true;
        virusHit = virusHit || piece->type == SpriteType::Virus;
        damage(*piece, 1);
    }

    void damage(GBaseSprite& piece, int amount) {
        piece.removeLife(amount);
        if (piece.life == 0)
            destroyed.push_back(piece.type);
        piece.exeAction();
    }

    static void clearAroundLineBlock(const GBaseSprite& piece) {
        for (const Cell side : sidesOf(piece.cell))
            BlockManager::getInstance().hitBar(piece.cell, side, true);
    }

    Board& board;
    /// However many cleared pieces touch it, a piece takes one hit from them.
    CellMap<bool> alreadyHit;
};

} // namespace

void clearChain(Board& board, const Chain& chain, bool bombReached) {
    board.playersTurn = false;
    board.paused = true;
    AudioPlayer::getInstance().playSound(SoundType::ChainReleased);

    Clearing clearing(board);
    clearing.sweep();
    if (bombReached)
        BlockManager::getInstance().removeAllCanGo();
    clearing.dealPropAndBlock();

    board.resolutions.onChainCleared(clearing.virusHit);
    board.delivery.deliver(std::move(clearing.bullets), clearing.destroyed, chain);
}

} // namespace vork
