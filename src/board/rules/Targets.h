#pragma once

#include "board/Piece.h"
#include "board/Walls.h"
#include "tables/LevelData.h"

#include <optional>

namespace vork {

// Where thrown pieces may land. None of these gives a piece that is already `targeted`.

/// The plain pieces of the topmost row that has any.
Cells heroSkillTargets(const PieceGrid& grid, int level);
/// For each colour that a goal still asks for, the first piece that holds a chain of it together.
Cells dealBestPos(const PieceGrid& grid, const Walls& walls, const std::vector<LevelGoal>& goals);
/// The first piece beside a fence that is the middle of a chain.
std::optional<Cell> fenceTarget(const PieceGrid& grid, const Walls& walls, SpriteType thrown);
/// Every free bullet, row by row; teeth spare the skill and area pieces.
Cells enemyTargets(const PieceGrid& grid, SpriteType thrown);

bool isGoalExist(const std::vector<LevelGoal>& goals, SpriteType type);

} // namespace vork
