/*
 * Changes a piece's state and lets its subclass react: setType and setSelect write the field first
 * and then call exeAction, which shows the result. Code that assigns `type` directly skips that
 * reaction.
 */
#include "board/pieces/GBaseSprite.h"

#include "board/CoversManager.h"
#include "board/SpriteManager.h"
#include "shell/AcManager.h"
#include "shell/GameConfig.h"

#include <utility>

namespace vork {

void GBaseSprite::setType(SpriteType newType) {
    type = newType;
    exeAction();
}

void GBaseSprite::setSelect(bool inChain) {
    state = inChain ? SpriteState::Pressed : SpriteState::Normal;
    exeAction();
}

void GBaseSprite::setSelfRotate(bool turned) {
    setRotation(turned ? 90 : 0);
}

void GBaseSprite::wobble(float delay) {
    if (std::exchange(sentOut, false)) {
        setScale(kPieceScale);
        exeAction();
    }
    AcManager::getInstance().exeSnake(this, delay, {});
}

// Take coverLife 2, life 1 and a hit of 1 on a piece other than a bomb: unmarked, it ends with
// cover 1 and life 1; only reached, with cover 0 and life 1; bombed, with cover 0 and life 0.
void GBaseSprite::removeLife(int amount) {
    if (!isCover()) {
        life -= amount;
    } else if (!isMarked()) {
        coverLife -= amount;
        CoversManager::getInstance().setSPByIndex(cell, amount);
    } else if (type != SpriteType::Bomb) { // A bomb sheds its cover in its own reaction, in place of going off.
        removeCover();
        if (bombed)
            life -= amount;
    }
}

void GBaseSprite::removeCover() {
    coverLife = 0;
    CoversManager::getInstance().removeSPByIndex(cell);
}

bool GBaseSprite::containsSelfPoint(Vec2 point) const {
    constexpr float kCorner = 10;
    const GameConfig& config = GameConfig::getInstance();
    // These are the distances left to the edges. In a cell of 80 by 80, a point 35 right and 35 up
    // of the centre leaves 5 and 5, a corner, and is refused; 35 and 20 leaves 5 and 20 and is
    // accepted.
    const float insideX = config.getSPWdith() / 2 - std::abs(point.x - position().x);
    const float insideY = config.getSPHeight() / 2 - std::abs(point.y - position().y);
    return insideX >= 0 && insideY >= 0 && (insideX >= kCorner || insideY >= kCorner);
}

void GBaseSprite::playAnim() {
    if (isMarked())
        SpriteManager::getInstance().playBombAnim(position());
}

Cells cellsOf(const PieceList& pieces) {
    Cells cells;
    for (const GBaseSprite* piece : pieces)
        cells.push_back(piece->cell);
    return cells;
}

} // namespace vork
