#pragma once

#include "board/Piece.h"
#include "tables/LevelData.h"

namespace vork {

/// Equal shares of 100 for the colours that have any weight, less 15 for the colour drawn last.
PerColor<int> rebalancedShares(const PerColor<int>& weights, SpriteType drawnLast);

/// Draws the pieces that the planner has not chosen, and decides when a diamond drops.
class Refill {
public:
    Refill(int level, const LevelPropFreq& frequencies);

    const PerColor<int>& weights() const { return colorWeights; }

    /// Starts a refill.
    void checkProp(const PieceGrid& grid, const std::vector<LevelGoal>& goals);
    /// A plain piece or a diamond.
    SpriteType spriteAdd();
    /// Whether the next piece is a diamond. There is one try in each refill, and none while a diamond lies there.
    bool spriteAddZuanOrKey();
    void countDiamond() { ++diamondsCollected; }

private:
    PerColor<int> colorWeights;
    SpriteType drawnLast = SpriteType::None;
    /// Roughly the chance in per cent; 0 on a level that drops none.
    int diamondWeight;
    /// Diamonds become rare once so many have been collected.
    int diamondCap;
    int diamondsCollected = 0;
    bool mayTryDiamond = false;
};

} // namespace vork
