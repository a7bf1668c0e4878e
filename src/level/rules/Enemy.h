#pragma once

#include "board/SpriteType.h"
#include "tables/LevelData.h"

#include <vector>

namespace vork {

/// One monster of the running level.
struct Enemy {
    explicit Enemy(const LevelMonster& monster);

    LevelMonster record;
    float life;
    /// Steps until it throws its skill piece.
    int skillCountdown;

    float maxLife() const { return static_cast<float>(record.life); }
    bool isAlive() const { return life > 0; }
    bool isImmuneTo(SpriteType type) const { return record.mianyi && isSameColor(*record.mianyi, type); }
    bool isReadyToStrike() const { return record.skillPiece && skillCountdown <= 0; }
    /// The share of its full life that would be left after the damage, 0 to 100.
    float lifePercent(float damage = 0) const;
};

/// The level's monsters, which are fought one after another. The last one stays the current one when it is beaten.
class MonsterLine {
public:
    MonsterLine() = default;
    explicit MonsterLine(const std::vector<LevelMonster>& records);

    bool isLoaded() const { return !line.empty(); }
    /// Null on a level without monsters.
    Enemy* current() { return isLoaded() ? &line[front] : nullptr; }
    const Enemy* current() const { return isLoaded() ? &line[front] : nullptr; }
    bool isMianyi(SpriteType type) const { return isLoaded() && current()->isImmuneTo(type); }

    /// How many are still to be beaten.
    int remaining() const;
    float lifeLeft() const;
    float lifeTotal() const;

    /// Damages the current monster and carries the excess on, until it meets one that is immune to `color` (`None`
    /// for a chain of several colours). Returns those that it has beaten.
    std::vector<LevelMonster> setReal(float damage, SpriteType color);

private:
    std::vector<Enemy> line;
    std::size_t front = 0;
};

} // namespace vork
