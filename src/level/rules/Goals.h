#pragma once

#include "board/Piece.h"
#include "tables/LevelData.h"

#include <string>
#include <vector>

namespace vork {

/// The piece that a goal counts.
constexpr SpriteType pieceOf(GoalType type) {
    return static_cast<SpriteType>(type);
}

/// The goal's sprite frame; empty for a type without one.
std::string getIconNameByType(GoalType type);

/// What is left to collect. The monster goal has no count here: the monsters themselves say whether it is met.
class GoalList {
public:
    GoalList() = default;
    explicit GoalList(const std::vector<LevelGoal>& records);

    const std::vector<LevelGoal>& goals() const { return list; }
    bool isEnemyGoal() const { return hasMonsterGoal; }
    /// The sum of the colour goals at the start.
    int colorTotal() const { return colorCount; }
    bool areMet() const;

    /// A prop or an obstacle was destroyed.
    void countDestroyed(SpriteType type);
    /// A cleared piece has struck. The colourless bullet counts for every goal.
    void updateGoal(const Piece& piece);

private:
    std::vector<LevelGoal> list;
    int colorCount = 0;
    bool hasMonsterGoal = false;
};

} // namespace vork
