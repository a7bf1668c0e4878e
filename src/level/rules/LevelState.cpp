/*
 * Starts an attempt and reports on it in two forms: a `LevelStanding` and a map of strings for the
 * summary. Both are built afresh from the heroes, monsters, goals and counts at each call, so they
 * are snapshots that do not follow later changes. The monster goal is the special case, since its
 * count comes from the monsters and not from the goal list.
 */
#include "level/rules/LevelState.h"

#include "tables/CustomsConfig.h"

namespace vork {

namespace {

// An empty seat still gets the default power, so it has a value to strike with; its other fields
// keep their initial values.
HeroStanding standingOf(const std::optional<Hero>& hero) {
    constexpr float kDefault = CustomsConfig::defaultPower;
    if (!hero)
        return {.power = kDefault, .yingPower = kDefault, .defaultPower = kDefault};
    return {.skillPiece = hero->skillSprite,
            .hasSkill = true,
            .power = static_cast<float>(hero->skill.power),
            .yingPower = static_cast<float>(hero->skill.yingPower),
            .defaultPower = kDefault,
            .charge = static_cast<float>(hero->charge),
            .coolDown = static_cast<float>(hero->skill.cd)};
}

std::string joinSeats(const PerSeat<int>& numbers) {
    return joinNumbers({numbers.begin(), numbers.end()});
}

} // namespace

void LevelState::reSet(const std::vector<LevelGoal>& goalRecords, const std::vector<LevelMonster>& monsterRecords,
                       int steps) {
    // The heroes stay seated from one attempt to the next and lose only their charge. Whoever
    // changes the team has to do so through `initPerRole`.
    heroes.resetCharges();
    counts = {};
    stepsAdded = isOver = false;
    inintGoal(goalRecords, steps);
    initEnemy(monsterRecords);
}

void LevelState::inintGoal(const std::vector<LevelGoal>& records, int steps) {
    goals = GoalList(records);
    stepLimit = stepsLeft = steps;
}

std::vector<LevelGoal> LevelState::getNotGoal() const {
    std::vector<LevelGoal> left = goals.goals();
    // The monster goal goes to the front, the one place where `GoalPanel::slotsFor` looks for it.
    // Goals are not filtered by their count, so the positions of the others stay stable while they
    // run down.
    if (isEnmeysOk())
        left.insert(left.begin(), {GoalType::Monster, monsters.remaining()});
    return left;
}

LevelStanding LevelState::standing() const {
    LevelStanding now;
    now.stepLimit = stepLimit;
    now.stepsLeft = stepsLeft;
    now.stepsAdded = stepsAdded;
    now.goals = goals.goals();
    now.colorGoalTotal = static_cast<float>(goals.colorTotal());
    for (const auto& hero : heroes.seats)
        now.heroes.push_back(standingOf(hero));
    // True only while beating the monsters is required and one is left; monsters that need not be
    // beaten do not set it.
    now.monstersRemain = isEnmeysOk() && isGoalEnemyOk();
    now.monsterLifeTotal = monsters.lifeTotal();
    now.monsterLifeLeft = monsters.lifeLeft();
    now.monsterMaxLife = monsters.isLoaded() ? monsters.current()->maxLife() : 0;
    return now;
}

StringMap LevelState::summary(int difficulty) const {
    std::vector<int> goalsLeft;
    for (const LevelGoal& goal : getNotGoal())
        goalsLeft.push_back(goal.num);
    std::vector<int> degrees;
    std::vector<int> skillNumbers;
    for (const auto& hero : heroes.seats) {
        // An empty seat adds a 0 instead of being skipped, so the position in the list still tells
        // the seat: 5, 0, 3, 0, 0 means heroes on the first and third.
        degrees.push_back(hero ? hero->skill.degree : 0);
        skillNumbers.push_back(hero ? static_cast<int>(hero->skill.skillNo) : 0);
    }
    // `countChain` stores a chain at its level plus one, so index 0 holds the chains without a
    // multiplier and index 3 those at double.
    return {{"step", std::to_string(stepsLeft)},
            {"goal", joinNumbers(goalsLeft)},
            {"x10", joinSeats(counts.chains[0])},
            {"x12", joinSeats(counts.chains[1])},
            {"x15", joinSeats(counts.chains[2])},
            {"x20", joinSeats(counts.chains[3])},
            {"level", joinNumbers(degrees)},
            {"type", joinNumbers(skillNumbers)},
            {"difficulty", std::to_string(difficulty)},
            {"cd", joinSeats(counts.skills)}};
}

} // namespace vork
