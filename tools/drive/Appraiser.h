#pragma once

#include "drive/Position.h"

namespace vork::drive {

/// What a chain does to the board.
struct Effect {
    SpriteType color = SpriteType::None;
    CellSet chain = 0;
    /// Where the chain's skills go off.
    CellSet holders = 0;
    /// What they reach, and what a bomb among that marks.
    CellSet swept = 0;
    bool bombed = false;
};

/// Puts a value on chains in one position, in steps saved: a chain worth 1 does about as much for the level's hardest
/// goal as an average move.
class Appraiser {
public:
    explicit Appraiser(const Position& position);

    float valueOf(const Effect& effect) const;
    /// The position that the chain leaves behind, before the refill.
    Position after(const Effect& effect) const;

private:
    struct Tally {
        /// Bullets that leave the board, in all and by colour.
        CellSet cleared = 0;
        PerColor<int> pieces{};
        /// Other things that are hit from a neighbour, and that are swept.
        CellSet nudged = 0;
        CellSet smashed = 0;
        float damage = 0;
    };

    /// An open goal other than the monsters.
    struct Target {
        SpriteType type;
        /// Pieces, or for things on the board, hits.
        float needed;
        /// The value of one of those.
        float worth;
        CellSet cells;
    };

    void weighGoals();
    void weighCells();
    Tally tally(const Effect& effect) const;
    float progressOn(const Target& target, const Effect& effect, const Tally& result) const;
    int lifeLostAt(int index, const Tally& result) const;

    const Position& position;
    PerColor<CellSet> colored{};
    CellSet bullets = 0;
    CellSet hooked = 0;
    CellSet covered = 0;
    CellSet wild = 0;
    CellSet special = 0;
    CellSet breakable = 0;

    std::vector<Target> targets;
    float damageWorth = 0;
    PerColor<float> power{};
    PerColor<float> skillPower{};
    PerColor<float> chargeWorth{};
    float skillPieceWorth = 0;
    /// The value of a hit on what is in a cell, and of clearing a piece from it.
    PerCell<float> hitWorth{};
    PerCell<float> clearWorth{};
};

} // namespace vork::drive
