#pragma once

#include "board/Piece.h"

#include <functional>

namespace vork {

enum class Sweep { Row, Column, Fan };

constexpr Sweep sweepOf(SpriteType skill) {
    return isHeng(skill) ? Sweep::Row : isShu(skill) ? Sweep::Column : Sweep::Fan;
}

/// A skill's reach is the whole length of its sweep.
constexpr int radiusOf(int reach) {
    return (reach - 1) / 2;
}

/// The cells of the board that a fan or an area piece of that radius covers.
Cells shapeAround(Cell centre, int radius);

/// What the skills of a chain will clear.
struct SkillMarks {
    struct Mark {
        bool reached = false;
        bool bombed = false;
        /// A skill piece that sweeps across its own direction, because another sweep ran along it.
        bool turned = false;
    };

    CellMap<Mark> at;
    bool bombReached = false;
};

/// The skills of a chain. The one that joined last sets the direction and the reach for them all.
struct ChainSkills {
    Cells chain;
    Cells holders;
    SpriteType latest = SpriteType::None;
};

/// Sweeps from each holder. A skill piece that is reached fires in turn, and a bomb marks the whole board.
SkillMarks markSkills(const PieceGrid& grid, const ChainSkills& skills, const std::function<int(SpriteType)>& reachOf);

} // namespace vork
