#pragma once

#include "data/StringMap.h"
#include "level/rules/Enemy.h"
#include "level/rules/Goals.h"
#include "level/rules/Hero.h"

namespace vork {

/// What each seat has done in this attempt, for the summary report.
struct SeatCounts {
    /// Chains by their multiplier: 1, 1.2, 1.5 and 2.
    std::array<PerSeat<int>, 4> chains{};
    PerSeat<int> skills{};

    void countChain(std::size_t seat, AttackLevel level) {
        ++chains[static_cast<std::size_t>(static_cast<int>(level) + 1)][seat];
    }
};

/// How a level stands, and the rules that decide it. It holds no nodes.
struct LevelState {
    HeroTeam heroes;
    MonsterLine monsters;
    GoalList goals;
    SeatCounts counts;
    int stepLimit = 0;
    int stepsLeft = 0;
    /// The level went on after its steps had run out.
    bool stepsAdded = false;
    /// Won, out of steps or given up.
    bool isOver = false;

    /// Begins an attempt with the heroes that are seated.
    void reSet(const std::vector<LevelGoal>& goalRecords, const std::vector<LevelMonster>& monsterRecords, int steps);

    /// Whether the monsters have to be beaten. Some levels have monsters that need not be.
    bool isEnmeysOk() const { return goals.isEnemyGoal() && monsters.isLoaded(); }
    /// False once the last monster is beaten.
    bool isGoalEnemyOk() const { return !monsters.isLoaded() || monsters.remaining() > 0; }
    bool isWin() const { return isEverythingDone() && stepsLeft >= 0; }
    bool isLoss() const { return !isEverythingDone() && stepsLeft <= 0; }

    std::vector<LevelGoal> getNotGoal() const;
    LevelStanding standing() const;
    /// The level's part of the summary report.
    StringMap summary(int difficulty) const;

private:
    void inintGoal(const std::vector<LevelGoal>& records, int steps);
    void initEnemy(const std::vector<LevelMonster>& records) { monsters = MonsterLine(records); }
    bool isEverythingDone() const { return goals.areMet() && (!isEnmeysOk() || monsters.remaining() == 0); }
};

} // namespace vork
