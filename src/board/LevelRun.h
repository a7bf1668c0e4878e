#pragma once

#include "board/Standing.h"
#include "board/pieces/GBaseSprite.h"

#include <optional>
#include <vector>

namespace vork {

/// The level as the board sees it; the board knows nothing else of it. A colour is the type of its plain piece.
class LevelRun {
public:
    virtual LevelStanding standing() const = 0;
    virtual bool isHeroActive(SpriteType color) const = 0;
    /// The hero's centre on the game layer.
    virtual Vec2 getHeroPointByColor(SpriteType color) const = 0;
    /// The skill piece that the skill prop makes of a piece of this type.
    virtual SpriteType getTypeByProp(SpriteType type) const = 0;
    /// The reach and the degree of the skill of this type's colour.
    virtual int getAttackDistance(SpriteType type) const = 0;
    virtual int getAttackLevel(SpriteType type) const = 0;
    virtual bool isMianyi(SpriteType type) const = 0;
    /// The monster's node on the game layer, or null. A tutorial lifts it over its mask.
    virtual Node* monsterFigure() const = 0;

    // The chain being drawn

    virtual void setAlert(float value, SpriteType chainType, const std::vector<ColorHits>& hits, AttackLevel level) = 0;
    virtual void showAttackBei(SpriteType chainType, AttackLevel level) = 0;
    virtual void hideAttackBei() = 0;
    /// `point` is the finger, in board coordinates.
    virtual void showMianyi(SpriteType chainType, Vec2 point) = 0;
    virtual void hideMianYi() = 0;
    /// The finger has lifted.
    virtual void hideProAlert() = 0;
    /// The chain will not strike.
    virtual void reBack() = 0;

    // A turn, in the order of the calls

    /// A chain was cleared: spend a step, count each destroyed prop or obstacle once and expect `arrivals` pieces
    /// through `attack`. When that is 0, the board itself calls `reBack` and `dealResult` and starts the refill.
    virtual void changeGoal(const std::vector<SpriteType>& destroyed, int arrivals) = 0;
    virtual void showPauseBg() = 0;
    /// The pieces are still children of the board layer. Take each off with `SpriteManager::removeNode`, and call
    /// `SpriteManager::startMove` after the last arrival.
    virtual void attack(SpriteType color, const PieceList& pieces, SpriteType chainType) = 0;
    virtual void dealResult() = 0;
    /// The board has settled: the monster's turn, then the heroes'. If neither throws anything, `sendSkill` resumes
    /// the board; otherwise the board calls `resume` after the last landing.
    virtual void sendEnemySkill() = 0;
    virtual void sendSkill() = 0;
    virtual void resume() = 0;
    virtual void hidePauseBg() = 0;
    /// No chain can be made, even by a reshuffle.
    virtual void dealNotMatch() = 0;

    // The prop bar

    /// The prop that waits for a piece to be touched.
    virtual std::optional<BoardProp> armedProp() const = 0;
    /// The prop is still locked, and so this level, which introduces it, unlocks it now.
    virtual bool unlocksProp(BoardProp prop) const = 0;
    /// The armed prop was applied: disarm it, release its guide latch and take one from the stock.
    virtual void spendProp(BoardProp prop) = 0;

    /// The board was cleared, and with it goes the step bonus.
    virtual void onBoardCleared() = 0;

protected:
    ~LevelRun() = default;
};

} // namespace vork
