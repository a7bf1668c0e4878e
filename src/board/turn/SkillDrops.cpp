/*
 * Throws the skill pieces of heroes and monsters onto the grid and resumes the level after the
 * last landing. Both senders mark a target, create the piece at the thrower's position and send it
 * to the target's centre, with `flight` wrapping what happens on landing. A throw without a target
 * still counts as a flight, so the level resumes in that case too. `expectEnemySkill` has to be
 * called before the heroes' last landing, because it holds the resume back until `sendEnemySkill`
 * runs.
 */
#include "board/turn/SkillDrops.h"

#include "board/Board.h"
#include "board/CoversManager.h"
#include "board/pieces/PieceKinds.h"
#include "board/rules/Draw.h"
#include "board/rules/Targets.h"
#include "shell/AcManager.h"
#include "shell/AudioPlayer.h"
#include "shell/GameConfig.h"

#include <utility>

namespace vork {
namespace {

constexpr int kHeroPieceZ = 3;
constexpr int kThrownZ = 10;
constexpr int kEggZ = 11;
/// A monster with more life than this lays a third egg.
constexpr float kMightyLife = 34000;

/// The board lies behind the heroes and the monster, but what they throw passes in front of them, unless it would
/// show through a dialog. Its landing puts it back.
void bringForward(Node& piece, const BoardFlags& flags) {
    if (!GameConfig::getInstance().isPause && !flags.levelOver)
        piece.setGlobalZ(1);
}

} // namespace

void SkillDrops::sendSkill(SpriteType type, Vec2 from) {
    AudioPlayer::getInstance().playSound(SoundType::SendSkill);
    const Cells targets = heroSkillTargets(board.grid, board.level);
    if (targets.empty()) {
        // Not at once: other heroes may be about to throw.
        board.stage.after(0, flight());
        return;
    }
    const Cell cell = take(drawFrom(targets))->cell;
    const Ref<GBaseSprite> piece = createSP(type);
    piece->setPosition(from);
    board.grid.layer().addChild(piece, kHeroPieceZ);
    bringForward(*piece, board.flags);
    const auto landing = [this, &piece = *piece, cell] {
        piece.setGlobalZ(0);
        board.grid.place(piece, cell);
    };
    AcManager::getInstance().exeMove(piece, 0.3f, board.grid.centreOf(cell), flight(landing));
}

void SkillDrops::sendEnemySkill(SpriteType type, int life, Vec2 from, bool asCover) {
    AudioPlayer::getInstance().playSound(SoundType::EnemySkill);
    fenceTried = false;
    enemyExpected = false;
    const bool eggs = type == SpriteType::Egg;
    // Anything but eggs comes singly. Eggs come in twos, or in threes above the limit: a maximum
    // life of 34000 gives two, 34001 gives three.
    const int count = !eggs ? 1 : board.run.standing().monsterMaxLife > kMightyLife ? 3 : 2;
    for (int i = 0; i < count; ++i) {
        GBaseSprite* target = takeEnemyTarget(type);
        if (!target) {
            // Running out of targets ends the throw early. With one egg already in the air this
            // makes two flights, and the resume waits for both.
            board.stage.after(0, flight());
            return;
        }
        const Ref<GBaseSprite> piece = createSP(type);
        piece->life = life;
        piece->settled = false;
        piece->exeAction();
        piece->setLocalZ(eggs ? kEggZ : kThrownZ);
        piece->setPosition(from);
        throwEnemyPiece(*piece, *target, asCover);
    }
}

void SkillDrops::throwEnemyPiece(GBaseSprite& piece, GBaseSprite& target, bool asCover) {
    const Vec2 centre = board.grid.centreOf(target.cell);
    if (asCover)
        CoversManager::getInstance().addSpriteArr(piece, target.cell);
    else
        board.grid.layer().addChild(&piece);
    bringForward(piece, board.flags);

    // The `Ref` keeps the target alive during the flight. A cover only hands its life to the
    // target, which stays in its cell; any other piece takes over that cell.
    const auto landing = [this, &piece, target = Ref(&target), centre, asCover] {
        piece.setGlobalZ(0);
        piece.setPosition(centre);
        if (asCover)
            target->coverLife = piece.life;
        else
            board.grid.place(piece, target->cell);
    };
    AcManager::getInstance().exeFly(&piece, asCover ? 0.55f : 0.45f, piece.position(), centre, flight(landing));
}

Callback SkillDrops::flight(Callback landing) {
    ++inFlight;
    return [this, landing = std::move(landing)] {
        if (landing)
            landing();
        // The landing has already run, so the resumed level finds the piece in place. The
        // decrement stands first so that flights are counted off even while an enemy throw is
        // expected.
        if (--inFlight == 0 && !enemyExpected)
            board.run.resume();
    };
}

GBaseSprite* SkillDrops::take(Cell cell) {
    GBaseSprite* piece = board.grid.at(cell);
    piece->targeted = true;
    return piece;
}

GBaseSprite* SkillDrops::takeEnemyTarget(SpriteType thrown) {
    const auto cell = chooseEnemyTarget(thrown);
    return cell ? take(*cell) : nullptr;
}

std::optional<Cell> SkillDrops::chooseEnemyTarget(SpriteType thrown) {
    if (thrown == SpriteType::Egg)
        if (const PieceList best = dealBestPos(); !best.empty())
            return drawFrom(best)->cell;
    // An egg gets here only when there is no best position. With a fence goal, a roll above 50
    // uses up the throw's single try even if `fenceTarget` finds nothing; a lower roll leaves it
    // to the next egg.
    if (isGoalExist(board.run.standing().goals, SpriteType::Fence) && rollDie(100) > 50 &&
        !std::exchange(fenceTried, true))
        if (const auto cell = fenceTarget(board.grid, board.walls(), thrown))
            return cell;
    const Cells targets = enemyTargets(board.grid, thrown);
    return targets.empty() ? std::nullopt : std::optional(drawFrom(targets));
}

PieceList SkillDrops::dealBestPos() {
    PieceList best;
    // The qualified name picks the free function, which the member would otherwise hide. Every
    // cell it returns must hold a piece, and all of them are marked, not just the one drawn later.
    for (const Cell cell : vork::dealBestPos(board.grid, board.walls(), board.run.standing().goals))
        best.emplace_back(board.grid.at(cell))->eggTarget = true;
    return best;
}

} // namespace vork
