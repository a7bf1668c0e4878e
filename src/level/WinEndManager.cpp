/*
 * Plays the step bonus by planning it all at once: `dealWinEnd` walks the board a single time and
 * creates every token with the moment it will leave. `delay` is the shared clock of that plan, and
 * the skill pieces, the steps and the bombs push it on in turn, so their order is the order on
 * screen. `land` later removes the piece and pays for it. `createLayer` must have been called
 * before, since the tokens and the final callback live on that layer.
 */
#include "level/WinEndManager.h"

#include "board/SpriteManager.h"
#include "level/rules/LevelState.h"
#include "level/view/StepBadge.h"
#include "shell/AcManager.h"
#include "shell/AudioPlayer.h"
#include "shell/CustomsManager.h"

namespace vork {

namespace {

constexpr float kBeat = 0.7f;
constexpr float kFlight = 0.2f;
constexpr float kLastPause = 1.1f;
enum BonusDepth { kBadge = 1, kToken, kNumber };

// Null for an empty cell as well as for a cover.
GBaseSprite* uncoveredAt(Cell cell) {
    GBaseSprite* piece = SpriteManager::getInstance().getSPByIndex(cell);
    return piece && !piece->isCover() ? piece : nullptr;
}

/// In the bonus a fan takes a full square, and an area piece only itself.
Cells blastOf(const Piece& skill, int reach) {
    // The reach is a full width: 5 gives (5 - 1) / 2 = 2 cells to each side, and an even 4 is
    // rounded down to 1.
    Cells cells = squareAround(skill.cell, isAround(skill.type) ? 0 : (reach - 1) / 2);
    // A row piece keeps the cells of its row and a column piece those of its column; the rest keep
    // the square.
    std::erase_if(cells, [&skill](Cell cell) {
        return (isHeng(skill.type) && cell.y != skill.cell.y) || (isShu(skill.type) && cell.x != skill.cell.x);
    });
    return cells;
}

} // namespace

Ref<Node> WinEndManager::createLayer() {
    return layer = make<Node>();
}

void WinEndManager::clear() {
    // The member is emptied before the removal, so a second call finds nothing to do.
    if (layer)
        std::exchange(layer, nullptr)->removeFromParent();
}

void WinEndManager::dealWinEnd(const LevelState& state, Vec2 badge, Callback done) {
    start = layer->worldToLocal(badge);
    steps = state.stepsLeft;
    tokenPicture = stepBadgePicture(steps);
    delay = 0;
    showBadge();
    fireSkillPieces(state.heroes);
    spendSteps();
    fireBombs();
    // With one skill piece, two steps and one bomb, the tokens leave at 0.7, 1.4, 2.1 and 2.8
    // seconds. The callback comes at 2.8 + 1.1 = 3.9, well after the last flight of 0.2.
    layer->runAfter(delay + kLastPause, std::move(done));
}

void WinEndManager::showBadge() {
    auto* badge = layer->add<Sprite>(tokenPicture);
    badge->setLocalZ(kBadge);
    badge->setScale(0.9f);
    badge->setPosition(start);
    const Ref<ui::Text> number = makeStepText(steps);
    number->setPosition(start);
    layer->addChild(number, kNumber);
    stepText = number;
}

void WinEndManager::fireSkillPieces(const HeroTeam& heroes) {
    for (const Cell origin : kInnerCells) {
        const GBaseSprite* skill = uncoveredAt(origin);
        if (!skill || !(isSkill(skill->type) || isAround(skill->type)))
            continue;
        // Raised once for a whole blast, so its tokens share one moment.
        delay += kBeat;
        for (const Cell cell : blastOf(*skill, heroes.getAttackDistance(skill->type))) {
            if (GBaseSprite* piece = uncoveredAt(cell); piece && piece->isBullet()) {
                piece->targeted = true;
                moveElement(*piece, piece == skill ? Token::Trigger : Token::Blast);
            }
        }
    }
}

void WinEndManager::spendSteps() {
    auto& board = SpriteManager::getInstance();
    // `steps` can serve as the limit because it is lowered in `land`, which runs after this loop
    // has ended.
    for (int step = 0; step < steps; ++step) {
        delay += kBeat;
        const std::optional<Vec2> point = board.getEnemySendPoint(SpriteType::None);
        // With no piece left to aim at, the remaining steps stay unspent.
        if (!point)
            return;
        if (GBaseSprite* piece = board.getSPByIndex(board.changeTPointToArr(*point)))
            moveElement(*piece, Token::Step);
    }
}

void WinEndManager::fireBombs() {
    int firedColumn = -1;
    for (const Cell origin : kInnerCells) {
        const GBaseSprite* bomb = uncoveredAt(origin);
        // Just the last column fired is remembered, so one bomb a column depends on `kInnerCells`
        // running column by column.
        if (!bomb || bomb->type != SpriteType::Bomb || origin.x == firedColumn)
            continue;
        firedColumn = origin.x;
        delay += kBeat;
        for (const Cell cell : kInnerCells)
            if (GBaseSprite* piece = uncoveredAt(cell); piece && (piece->isBullet() || piece->isProp()))
                moveElement(*piece, piece == bomb ? Token::Trigger : Token::Blast);
    }
}

void WinEndManager::moveElement(GBaseSprite& piece, Token token) {
    auto* sprite = layer->add<Sprite>(tokenPicture);
    sprite->setLocalZ(kToken);
    // A waiting token would sit on the badge, larger than the badge is shown, and hide the label under it.
    sprite->setVisible(false);
    if (token != Token::Blast)
        sprite->runAfter(delay, [sprite] { sprite->setVisible(true); });
    sprite->setPosition(start);
    // Noted now, because the reward still needs the place when the piece is gone.
    const Vec2 point = piece.position();
    // Several tokens may be after one piece, so each keeps it alive.
    AcManager::getInstance().exeMove(sprite, kFlight, delay, point, [=, this, target = Ref<GBaseSprite>(&piece)] {
        sprite->removeFromParent();
        land(*target, token, point);
    });
}

void WinEndManager::land(GBaseSprite& piece, Token token, Vec2 point) {
    auto& board = SpriteManager::getInstance();
    // The other tokens cost no step and leave the label as it is.
    if (token == Token::Step)
        stepText->setNumber(--steps);
    board.removeNode(&piece);
    AudioPlayer::getInstance().playSound(SoundType::BonusStep);
    const bool diamond = token == Token::Trigger;
    CustomsManager::getInstance().updateGameData(
        diamond ? TempDataType::CollectedDiamonds : TempDataType::CollectedXiancao, 1);
    board.rewardProp(diamond ? SpriteType::Diamond : SpriteType::Xiancao, 1, point);
}

} // namespace vork
