/*
 * Gives earth bombs, earth poisons, viruses and eggs their turn after a chain, then hands the
 * board back. The kinds start one after another in resumeGame, while their animations overlap. A
 * shared count of running effects tells when the last one has ended, and `eggsMoved` tells the
 * board whether eggs have already set off a refill.
 */
#include "board/turn/Resolutions.h"

#include "board/Board.h"
#include "board/pieces/PieceKinds.h"
#include "board/rules/ChainSearch.h"
#include "board/rules/Draw.h"
#include "shell/AudioPlayer.h"

#include <utility>

namespace vork {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr int kSentOutZ = 10;

} // namespace

void Resolutions::onChainCleared(bool virusHit) {
    eggsMoved = false;
    // A chain that hit a virus keeps the viruses from spreading in the next round.
    if (virusHit)
        mayAct.viruses = false;
}

void Resolutions::resumeGame() {
    // Holds the count above zero while the kinds are started. If none has anything to do, calling
    // it at the end still resumes the game.
    const Callback allStarted = effect();
    // Back to the defaults, so a ban lasts for one round.
    const Kinds acting = std::exchange(mayAct, {});
    if (acting.earthBombs)
        dealTuBombEnd();
    if (acting.earthPoisons)
        dealTuDuEnd();
    if (acting.viruses)
        dealBingDuEnd();
    if (acting.eggs)
        dealFeiChiEnd();
    allStarted();
}

Callback Resolutions::effect() {
    // Counts at once, not when the callback runs, so each callback must be called exactly once.
    // With two flights and `allStarted` the count goes 3, 2, 1, 0, and the board resumes at 0.
    ++running;
    return [this] {
        if (--running == 0)
            board.dealStartGame(!eggsMoved);
    };
}

/// Leaves out those that are knocked out and those that have only just arrived.
Cells Resolutions::activeCells(SpriteType type) const {
    return cellsWhere(board.grid, [&](const Piece& piece) {
        return piece.type == type && piece.life > 0 && board.grid.at(piece.cell)->settled;
    });
}

bool Resolutions::takesSpawn(Cell cell) const {
    const Piece* piece = board.grid.at(cell);
    // An empty cell will do, as long as it is on the board.
    return piece ? piece->isFreeBullet() : cell.isOnBoard();
}

/// The piece has its cell from the start, so that nothing else can choose it while the piece is still growing.
GBaseSprite& Resolutions::spawn(SpriteType type, Cell cell) {
    const Ref<GBaseSprite> piece = createSP(type);
    piece->settled = false;
    piece->setScale(0.2f);
    board.grid.place(*piece, cell);
    return *piece;
}

void Resolutions::sendOut(SpriteType type, Cell from, Cell to) {
    GBaseSprite& piece = spawn(type, to);
    // Built before the piece is moved back to `from`, because its position is still that of the
    // goal here.
    const Action flight = act::spawn({act::scaleTo(kGrowSeconds, 1), act::moveTo(kGrowSeconds, piece.position())});
    piece.sentOut = true;
    piece.exeAction();
    piece.setLocalZ(kSentOutZ);
    piece.setPosition(board.grid.centreOf(from));
    piece.runAction(act::sequence({flight, act::call(effect())}));
}

void Resolutions::dealTuBombEnd() {
    int servedColumn = -1;
    // A column that has just been served is passed over, so neighbours in the list that share a
    // column send one bomb between them. One that is blocked below does not use up the column's
    // turn.
    for (const Cell cell : activeCells(SpriteType::EarthBomb))
        if (cell.x != servedColumn && takesSpawn(cell.moved(0, 1))) {
            servedColumn = cell.x;
            sendOut(SpriteType::Bomb, cell, cell.moved(0, 1));
        }
}

void Resolutions::dealTuDuEnd() {
    for (const Cell poison : activeCells(SpriteType::EarthPoison)) {
        Cells targets = squareAround(poison);
        // Tested afresh for each poison, after earlier viruses have taken their cells.
        std::erase_if(targets, [this](Cell cell) { return !takesSpawn(cell); });
        if (!targets.empty())
            sendOut(SpriteType::Virus, poison, drawFrom(targets));
    }
}

/// All the viruses together take one piece; one that several of them touch is the likelier.
void Resolutions::dealBingDuEnd() {
    Cells targets;
    for (const Cell virus : activeCells(SpriteType::Virus))
        for (const Cell cell : squareAround(virus))
            if (board.grid.at(cell) && takesSpawn(cell) && board.walls().allowsStep(cell, virus))
                targets.push_back(cell);
    if (!targets.empty())
        spawn(SpriteType::Virus, drawFrom(targets))
            .runAction(act::sequence({act::scaleTo(kGrowSeconds, kPieceScale), act::call(effect())}));
}

void Resolutions::dealFeiChiEnd() {
    const Cells eggs = activeCells(SpriteType::Egg);
    PieceList targets = eggTargets();
    // Three eggs and two targets give two jumps, delayed by 0.1 and 0.2 seconds; the third egg
    // stays.
    const std::size_t jumps = std::min(eggs.size(), targets.size());
    for (std::size_t i = 0; i < jumps; ++i) {
        // The first egg takes the head of the list and the others draw from what is left. A used
        // target is erased, so no two eggs share one.
        const auto target = targets.begin() + (i == 0 ? 0 : drawIndex(targets.size()));
        (*target)->targeted = true;
        jump(*board.grid.at(eggs[i]), (*target)->cell, 0.1f * static_cast<float>(i + 1), i + 1 == jumps);
        targets.erase(target);
    }
}

/// The pieces that the goals can least spare come first.
PieceList Resolutions::eggTargets() {
    PieceList targets = board.drops.dealBestPos();
    for (GBaseSprite* piece : board.grid.pieces())
        if (piece->isFreeBullet() && !piece->targeted && !piece->eggTarget)
            targets.emplace_back(piece);
    return targets;
}

void Resolutions::jump(GBaseSprite& egg, Cell to, float delay, bool isLast) {
    AudioPlayer::getInstance().playSound(SoundType::EnemyScatter);
    // Makes the end of the coming refill search for a chain and leave out the throws.
    eggsMoved = true;
    std::vector steps{
        act::delay(delay),
        act::spawn({act::scaleTo(0.2f, 0.7f), act::moveBy(0.2f, {0, 10})}),
        act::spawn({act::scaleTo(0.3f, kPieceScale), act::moveTo(0.3f, board.grid.centreOf(to))}),
        act::call([this, &egg, to] { board.grid.place(egg, to); }),
    };
    // The last egg starts latest and so lands last: with a delay of 0.2 it lands after 0.7 seconds
    // and the refill starts at 1.0. Earlier jumps need no effect of their own. The refill starts
    // before the effect ends, so the board is already in motion when play is handed back.
    if (isLast)
        steps.insert(steps.end(),
                     {act::delay(0.3f), act::call([this] { board.motion.startMove(); }), act::call(effect())});
    egg.runAction(act::sequence(std::move(steps)));
}

} // namespace vork
