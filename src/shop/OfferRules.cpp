/*
 * Makes the choices behind the offers: which skill to give, which one to raise and what the
 * chest's prizes become. `currentTeam` builds the list that `chooseSkillToRaise` narrows down step
 * by step. Of these functions, only `giveRandomSkill` unlocks anything for the player.
 */
#include "shop/OfferRules.h"

#include "data/GameDataManager.h"
#include "data/Saturating.h"
#include "shell/CommanUtil.h"

#include <algorithm>
#include <functional>

namespace vork {
namespace {

using Team = std::vector<TeamSkill>;

constexpr std::pair<GoalType, RoleColorType> kGoalColors[] = {
    {GoalType::Red, RoleColorType::Red},       {GoalType::Green, RoleColorType::Green},
    {GoalType::Blue, RoleColorType::Blue},     {GoalType::Pink, RoleColorType::Purple},
    {GoalType::Yellow, RoleColorType::Yellow},
};

// The list must not be empty. The draw runs from 1 to the size and is shifted down: with three
// items, 1 to 3 become indexes 0 to 2.
template <class T>
T drawFrom(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(CommanUtil::getRandom(1, static_cast<int>(items.size())) - 1)];
}

template <class Test>
Team those(std::span<const TeamSkill> team, Test test) {
    Team found;
    std::ranges::copy_if(team, std::back_inserter(found), test);
    return found;
}

bool isArea(const TeamSkill& member) {
    return member.skill->type == SkillType::Area;
}

bool isGoalColor(RoleColorType color, std::span<const LevelGoal> goals) {
    return std::ranges::any_of(goals, [color](const LevelGoal& goal) {
        return std::ranges::count(kGoalColors, std::pair(goal.type, color)) > 0;
    });
}

// The team must not be empty. Members rank by degree, then by skill number: of (3, first), (3,
// first) and (3, second), the draw is between the two firsts.
const Skill* drawAmongWeakest(const Team& team) {
    const auto rank = [](const TeamSkill& member) { return std::pair(member.degree, member.skill->no); };
    const auto lowest = rank(std::ranges::min(team, {}, rank));
    return drawFrom(those(team, [&](const TeamSkill& member) { return rank(member) == lowest; })).skill;
}

} // namespace

const Skill* giveRandomSkill() {
    GameDataManager& data = GameDataManager::getInstance();
    for (const SkillNo no : kSkillNos) {
        const std::vector<std::string> lacking = data.queryTheRoleUnAchieve(no);
        if (lacking.empty())
            continue;
        const RoleColorType color = findRole(drawFrom(lacking))->color;
        data.unLockRoleSkill(color, no);
        return &skillOf(color, no);
    }
    return nullptr;
}

std::vector<TeamSkill> currentTeam() {
    GameDataManager& data = GameDataManager::getInstance();
    Team team;
    for (const Role& role : kRoles)
        if (const auto chosen = data.getCurrentRoleSkillInfoByColor(role.color))
            team.push_back(
                {&skillOf(role.color, chosen->skillNo), data.queryTheRoleDegree(role.color, chosen->skillNo)});
    return team;
}

const Skill* chooseSkillToRaise(std::span<const TeamSkill> team, std::span<const LevelGoal> goals) {
    // A whole grade must fit: a skill at `kMaxDegree` - 5 stays in, one at `kMaxDegree` - 4 drops
    // out.
    const Team raisable = those(
        team, [](const TeamSkill& member) { return saturatingAdd(member.degree, kDegreesPerGrade) <= kMaxDegree; });
    if (raisable.empty())
        return nullptr;

    const Team wanted = those(raisable, [goals](const TeamSkill& member) {
        return isArea(member) && isGoalColor(member.skill->color, goals);
    });
    // Equal degrees go to the first in team order here, while `drawAmongWeakest` settles ties by a
    // draw.
    if (!wanted.empty())
        return std::ranges::min(wanted, {}, &TeamSkill::degree).skill;

    const Team others = those(raisable, std::not_fn(isArea));
    // With no other shape left, `raisable` holds just area skills whose colours match no goal, and
    // any of them may be drawn.
    return others.empty() ? drawFrom(raisable).skill : drawAmongWeakest(others);
}

LotteryAward doubledPrize(LotteryAward drawn) {
    drawn.awardNum *= 2;
    return drawn;
}

LotteryAward hiddenPrize(LotteryAward drawn, bool refused) {
    drawn.awardType = LotteryAwardType::Diamond;
    // Type, number and flag are replaced; the other fields keep what the lottery drew.
    drawn.awardNum = refused ? CommanUtil::getRandom(180, 350) : CommanUtil::getRandom(135, 200);
    drawn.surpriseFlag = true;
    return drawn;
}

} // namespace vork
