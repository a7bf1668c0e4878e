/*
 * Keeps each monster's remaining life and spends a chain's damage along the line, front to back.
 */
#include "level/rules/Enemy.h"

#include <algorithm>

namespace vork {

// `life` is set from `record`, so `record` must stay declared first.
Enemy::Enemy(const LevelMonster& monster) : record(monster), life(maxLife()), skillCountdown(monster.skillFreq) {}

float Enemy::lifePercent(float damage) const {
    return life > damage ? (life - damage) / maxLife() * 100 : 0;
}

MonsterLine::MonsterLine(const std::vector<LevelMonster>& records) : line(records.begin(), records.end()) {}

int MonsterLine::remaining() const {
    return static_cast<int>(std::ranges::count_if(line, &Enemy::isAlive));
}

float MonsterLine::lifeLeft() const {
    float sum = 0;
    for (const Enemy& monster : line)
        sum += monster.life;
    return sum;
}

float MonsterLine::lifeTotal() const {
    float sum = 0;
    for (const Enemy& monster : line)
        sum += monster.maxLife();
    return sum;
}

// With lives 10 and 20, damage 15 beats the first and leaves the second 15. If the second is
// immune to the colour, the remaining 5 is dropped and it keeps 20. Immunity of the monster in
// front at the start is not tested here.
std::vector<LevelMonster> MonsterLine::setReal(float damage, SpriteType color) {
    std::vector<LevelMonster> beaten;
    while (remaining() > 0) {
        Enemy& monster = line[front];
        if (damage < monster.life) {
            monster.life -= damage;
            break;
        }
        damage -= monster.life;
        monster.life = 0;
        beaten.push_back(monster.record);
        if (front + 1 < line.size() && line[++front].isImmuneTo(color))
            damage = 0;
    }
    return beaten;
}

} // namespace vork
