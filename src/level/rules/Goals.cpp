/*
 * Counts down what a level still asks for as pieces are destroyed, and names the icon of each
 * goal.
 */
#include "level/rules/Goals.h"

#include <algorithm>

namespace vork {

std::string getIconNameByType(GoalType type) {
    static constexpr std::pair<GoalType, const char*> kIcons[] = {
        {GoalType::Red, "goal_red.png"},         {GoalType::Green, "goal_green.png"},
        {GoalType::Blue, "goal_blue.png"},       {GoalType::Pink, "goal_pink.png"},
        {GoalType::Yellow, "goal_yellow.png"},   {GoalType::Diamond, "goal_diamond.png"},
        {GoalType::Bomb, "goal_bomb.png"},       {GoalType::Fence, "goal_bars.png"},
        {GoalType::Monster, "goal_monster.png"},
    };
    for (const auto& [goal, icon] : kIcons)
        if (goal == type)
            return icon;
    // A type without a row gives an empty name.
    return {};
}

// A monster goal only raises a flag and stays out of `list`, so the countdown never touches it.
GoalList::GoalList(const std::vector<LevelGoal>& records) {
    for (const LevelGoal& goal : records) {
        if (goal.type == GoalType::Monster)
            hasMonsterGoal = true;
        else
            list.push_back(goal);
        if (isPlain(pieceOf(goal.type)))
            colorCount += goal.num;
    }
}

// True for an empty list too, so a level with just a monster goal passes here; `hasMonsterGoal`
// has to be looked at separately.
bool GoalList::areMet() const {
    return std::ranges::all_of(list, [](const LevelGoal& goal) { return goal.num <= 0; });
}

void GoalList::countDestroyed(SpriteType type) {
    // A finished goal stays at 0 however many more pieces go.
    for (LevelGoal& goal : list)
        if (goal.num > 0 && pieceOf(goal.type) == type)
            --goal.num;
}

void GoalList::updateGoal(const Piece& piece) {
    for (LevelGoal& goal : list)
        if (goal.num > 0 && piece.isSameType(pieceOf(goal.type)))
            --goal.num;
}

} // namespace vork
