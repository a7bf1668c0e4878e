/*
 * Decides the types of new pieces before they fall. `init` sets the level's tuning, `dealDropSp`
 * fills a queue with one type for each landing cell, and `getPreCreateSP` hands them out from the
 * front. Pieces must therefore be created in the order in which the shadow board lists its cells,
 * or colours end up in the wrong places.
 */
#include "board/DropOutMananger.h"

#include "board/rules/ShadowBoard.h"
#include "data/GameDataManager.h"
#include "data/SettingKeys.h"
#include "engine/files/Settings.h"

namespace vork {

void DropOutMananger::init(int level, const PerColor<int>& weights) {
    constexpr int kFirstWeightedLevel = 16;
    constexpr int kDefaultWeight = 40;
    // The two shares outlive a level: one that the lists do not reach keeps the last ones.
    RefillTuning& tuning = policy.tuning;
    tuning = {.level = level,
              .weight = level >= kFirstWeightedLevel ? kDefaultWeight : 0,
              .failCount = settings::getInt(kAttemptSetting),
              .skillShare = tuning.skillShare,
              .goalShare = tuning.goalShare};

    // Lists start at level 1, so level 16 reads index 15. A level outside the list leaves the
    // value as it was: the weight, for one, stays at 40 from level 16 on and at 0 below.
    const auto take = [level](int& value, const std::vector<int>& list) {
        if (level >= 1 && level <= std::ssize(list))
            value = list[level - 1];
    };
    GameDataManager& data = GameDataManager::getInstance();
    take(tuning.skillShare, data.queryTheLevelDiffSkill());
    take(tuning.goalShare, data.queryTheLevelDiffBullet());
    take(tuning.weight, data.queryTheLevelDiffWeight());
    take(tuning.curPassCount, data.queryTheLevelDiffDown());
    take(tuning.curTargetLevel, data.queryTheLevelDiffStandard());

    // The tuning is complete before the policy starts the level with it.
    policy.startLevel(weights);
    plan.clear();
}

// Anything left of the previous plan is dropped. The colours are judged on a copy, so the live
// board is not changed.
void DropOutMananger::dealDropSp(const PieceGrid& board, const Walls& walls, const Cells& dropCells,
                                 const LevelStanding& standing, const std::function<bool()>& tryDiamond) {
    policy.assess(standing, countColors(board));
    plan.clear();
    ShadowBoard shadow = ShadowBoard::copyArr(board);
    for (const Cell cell : shadow.fallToRest(walls, dropCells)) {
        // `tryDiamond` is asked exactly once for each new piece, and the policy chooses only when
        // it declines.
        plan.push_back(tryDiamond() ? SpriteType::Diamond : policy.dealSpByAroundSp(groupsAround(shadow, cell)));
        // Writing the choice into the shadow lets the pieces decided after it count this one among
        // their neighbours.
        shadow.decide(cell, plan.back());
    }
}

// An empty plan gives nothing instead of a default type, which leaves the choice to the caller.
std::optional<SpriteType> DropOutMananger::getPreCreateSP() {
    if (plan.empty())
        return std::nullopt;
    const SpriteType type = plan.front();
    plan.pop_front();
    return type;
}

} // namespace vork
