#pragma once

#include "board/SpriteType.h"
#include "tables/LevelData.h"

#include <vector>

namespace vork {

// What the level tells the board of itself, as plain values that the rules can read without a board or a node.

/// The four props, in the order of the prop bar.
enum class BoardProp { Refresh = 0, RemoveOne = 1, Bullet = 2, Skill = 3 };

/// How many pieces of a colour a chain would clear. Hooked ones give their colour an entry but are not counted.
struct ColorHits {
    SpriteType color = SpriteType::None;
    int count = 0;

    bool operator==(const ColorHits&) const = default;
};

/// The attack multiplier that a chain's length earns.
enum class AttackLevel { None = -1, Times12 = 0, Times15 = 1, Times20 = 2 };

/// What the board needs to know of a seated hero.
struct HeroStanding {
    /// The piece that its skill drops, which also gives its colour; `None` for an absent hero.
    SpriteType skillPiece = SpriteType::None;
    bool hasSkill = false;
    float power = 0;
    /// The power of a row, column or fan piece.
    float yingPower = 0;
    float defaultPower = 0;
    float charge = 0;
    float coolDown = 0;
};

/// How the level stands, for the refill planner and the attack preview.
struct LevelStanding {
    int stepLimit = 0;
    int stepsLeft = 0;
    bool stepsAdded = false;
    /// Each goal with the count that remains.
    std::vector<LevelGoal> goals;
    /// The sum of the colour goals' counts at the start.
    float colorGoalTotal = 0;
    std::vector<HeroStanding> heroes;

    /// A monster level on which monsters remain to be beaten.
    bool monstersRemain = false;
    bool monsterShown = false;
    float monsterLifeTotal = 0;
    /// The lives of the waiting monsters and the current one.
    float monsterLifeLeft = 0;
    /// The full life of the current monster.
    float monsterMaxLife = 0;
};

} // namespace vork
