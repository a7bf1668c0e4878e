#pragma once

#include "board/rules/ColorPolicy.h"
#include "engine/base/Singleton.h"

#include <deque>
#include <functional>
#include <optional>

namespace vork {

struct LevelStanding;
class Walls;

/// The refill planner. Before each refill it lets a shadow of the board fall to rest, which tells it where every new
/// piece will land, and chooses their colours by how the player is doing.
class DropOutMananger : public Singleton<DropOutMananger> {
public:
    /// Starts a level that has these colour weights.
    void init(int level, const PerColor<int>& weights);
    void clear() { plan.clear(); }

    /// Plans one refill. `tryDiamond` is asked for each new piece whether it is to be a diamond.
    void dealDropSp(const PieceGrid& board, const Walls& walls, const Cells& dropCells, const LevelStanding& standing,
                    const std::function<bool()>& tryDiamond);
    /// The next planned piece; nothing when the plan has run out.
    std::optional<SpriteType> getPreCreateSP();

    /// The level's difficulty weight, 0 to 100.
    int difficulty() const { return policy.tuning.weight; }

private:
    ColorPolicy policy;
    std::deque<SpriteType> plan;
};

} // namespace vork
