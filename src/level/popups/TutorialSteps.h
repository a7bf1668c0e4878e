#pragma once

#include "board/Cell.h"
#include "level/props/Prop.h"

#include <optional>

namespace vork {

/// What the overlay shows for one step of a level's tutorial. Heights are in layout coordinates.
struct TutorialStep {
    /// The two message boxes differ in the face of the guide.
    enum Box { kExplains, kCheers };
    /// What is lit up: a cell, with a hand on it or without, the level's new prop, the goals or the monster.
    enum Light { kNothing, kCell, kCellToTap, kNewProp, kGoals, kMonster };

    int level;
    int step;
    Box box;
    float boxY;
    const char* textKey;
    Light light = kNothing;
    Cell cell = {};
    /// For a step that ends with a tap, where the hint says so; 0 leaves it where the layout has it.
    std::optional<float> hintY = {};
};

/// Null for a step that shows nothing.
const TutorialStep* findTutorialStep(int level, int step);

} // namespace vork
