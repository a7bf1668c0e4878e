#include "board/rules/ColorPolicy.h"

#include "board/Standing.h"
#include "board/rules/Draw.h"
#include "data/Saturating.h"

#include <algorithm>
#include <cmath>

namespace vork {
namespace {

/// Both shares, once the player has bought more steps.
constexpr int kGenerousShare = 70;
constexpr int kShareWithoutGoal = 20;
/// So many pieces of a goal's colour are plenty.
constexpr int kPlenty = 10;
constexpr int kLastGentleLevel = 6;
constexpr int kHardWeight = 50;
/// How often, in per cent, a player who is behind is helped, and how often one who is not helped gets a fair draw.
constexpr int kHelpChance = 68;
constexpr int kFairChance = 10;

/// The colour of the group that the piece in the cell belongs to, by its type; `None` for anything that does not count
/// (slime, a new piece without a colour yet, what is not a bullet).
SpriteType countedColor(const PieceGrid& grid, Cell cell) {
    const Piece* piece = grid.pieceAt(cell);
    return piece && !piece->isCover() ? colorOf(piece->type) : SpriteType::None;
}

/// Visits the pieces of the colour that lie within `steps` of the cell, and counts those not visited before.
int grow(const PieceGrid& grid, Cell from, SpriteType color, int steps, CellMap<bool>& visited) {
    int size = 0;
    for (const Cell cell : squareAround(from)) {
        if (visited[cell] || countedColor(grid, cell) != color)
            continue;
        visited[cell] = true;
        size += 1 + (steps > 1 ? grow(grid, cell, color, steps - 1, visited) : 0);
    }
    return size;
}

int colorsIn(const PerColor<int>& weights) {
    return static_cast<int>(std::ranges::count_if(weights, [](int weight) { return weight > 0; }));
}

Thresholds levelThresholds(const PerColor<int>& weights) {
    Thresholds shares;
    std::ranges::copy(weights, shares.begin());
    return runningTotals(shares);
}

/// How many more pieces of each colour the goals ask for.
PerColor<int> stillWanted(const LevelStanding& standing) {
    PerColor<int> wanted{};
    for (const LevelGoal& goal : standing.goals)
        if (const auto type = static_cast<SpriteType>(goal.type); isPlain(type))
            wanted[colorIndex(type)] += std::max(goal.num, 0);
    return wanted;
}

/// Whether less of `total` is done than an even pace over the level's steps would have done by now.
bool isBehind(const LevelStanding& standing, float total, float left) {
    const float perStep = standing.stepLimit > 0 ? total / static_cast<float>(standing.stepLimit) : 0;
    return total - left < perStep * static_cast<float>(standing.stepLimit - standing.stepsLeft);
}

/// Any of the five, even one that the level's weights leave out.
SpriteType setSpRadomType() {
    using enum SpriteType;
    return drawFrom(std::array{Green, Red, Blue, Pink, Yellow});
}

} // namespace

std::vector<ColorGroup> groupsAround(const PieceGrid& grid, Cell cell) {
    CellMap<bool> visited;
    Cells neighbours = squareAround(cell);
    std::erase_if(neighbours, [&](Cell other) { return countedColor(grid, other) == SpriteType::None; });
    for (const Cell neighbour : neighbours)
        visited[neighbour] = true;

    std::vector<ColorGroup> groups;
    for (const Cell neighbour : neighbours) {
        const SpriteType color = countedColor(grid, neighbour);
        auto group = std::ranges::find(groups, color, &ColorGroup::color);
        if (group == groups.end())
            group = groups.insert(group, {color, 0});
        group->size += 1 + grow(grid, neighbour, color, 2, visited);
    }
    return groups;
}

PerColor<int> countColors(const PieceGrid& grid) {
    PerColor<int> counts{};
    for (const Cell cell : kAllCells)
        if (const Piece* piece = grid.pieceAt(cell); piece && isColored(piece->type))
            ++counts[colorIndex(piece->type)];
    return counts;
}

std::optional<Thresholds> goalThresholds(const PerColor<int>& weights, const LevelStanding& standing,
                                         const PerColor<int>& onBoard, int goalShare) {
    const PerColor<int> wanted = stillWanted(standing);
    const int goals = colorsIn(wanted);
    if (goals == 0)
        return std::nullopt;
    const int others = colorsIn(weights) - goals;
    const int parts = saturatingAdd(saturatingMultiply(goals, goalShare), others * kShareWithoutGoal);
    const float unit = 100.0f / static_cast<float>(parts);

    Thresholds shares{};
    float givenAway = 0;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        if (weights[i] < 1 || wanted[i] == 0)
            continue;
        // A crowding colour's share goes to the colours without a goal; with none, it is simply gone, and the draws
        // that land above the last threshold fall back on the level's own weights.
        if (const float share = static_cast<float>(goalShare) * unit; onBoard[i] <= kPlenty)
            shares[i] = share;
        else if (others > 0)
            givenAway += share / static_cast<float>(others);
    }
    for (std::size_t i = 0; i < shares.size(); ++i) {
        if (weights[i] > 0 && wanted[i] == 0)
            shares[i] = kShareWithoutGoal * unit + givenAway;
        shares[i] = std::floor(shares[i] * 100 + 0.5f) / 100;
    }
    return runningTotals(shares);
}

Thresholds skillThresholds(const PerColor<int>& weights, const LevelStanding& standing, int skillShare) {
    std::vector<HeroStanding> heroes = standing.heroes;
    std::erase_if(heroes, [](const HeroStanding& hero) { return !hero.hasSkill || !isSkill(hero.skillPiece); });
    if (heroes.empty())
        return levelThresholds(weights);
    std::ranges::stable_sort(heroes, std::greater{}, [](const HeroStanding& hero) {
        return hero.coolDown > 0 ? hero.charge / hero.coolDown : 0;
    });
    heroes.resize(std::min<std::size_t>(heroes.size(), 2));

    const int chosen = static_cast<int>(heroes.size());
    const int others = colorsIn(weights) - chosen;
    Thresholds shares{};
    if (others > 0)
        shares.fill(static_cast<float>(saturatingSubtract(100, saturatingMultiply(chosen, skillShare))) /
                    static_cast<float>(others));
    for (const HeroStanding& hero : heroes)
        shares[colorIndex(hero.skillPiece)] = static_cast<float>(skillShare);
    for (std::size_t i = 0; i < shares.size(); ++i)
        if (weights[i] < 1)
            shares[i] = 0;
    return runningTotals(shares);
}

void ColorPolicy::startLevel(const PerColor<int>& levelWeights) {
    weights = levelWeights;
    now = {};
}

void ColorPolicy::assess(const LevelStanding& standing, const PerColor<int>& onBoard) {
    ++now.refills;
    now.stepsAdded = standing.stepsAdded;
    now.monstersRemain = standing.monstersRemain;
    if (now.stepsAdded)
        tuning.skillShare = tuning.goalShare = kGenerousShare;

    const auto forGoals = goalThresholds(weights, standing, onBoard, tuning.goalShare);
    now.hasColorGoal = forGoals.has_value();
    now.forGoals = forGoals.value_or(now.forGoals);
    now.forSkills = skillThresholds(weights, standing, tuning.skillShare);

    const PerColor<int> wanted = stillWanted(standing);
    bool rich = false;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        now.wanted[i] = wanted[i] > 0;
        rich = rich || (now.wanted[i] && onBoard[i] >= kPlenty);
    }
    const auto goalsLeft = static_cast<float>(runningTotals(wanted).back());
    now.behindOnGoals = now.stepsAdded || (!rich && isBehind(standing, standing.colorGoalTotal, goalsLeft));
    now.behindOnLife = now.stepsAdded || isBehind(standing, standing.monsterLifeTotal, standing.monsterLifeLeft);
}

SpriteType ColorPolicy::dealSpByAroundSp(const std::vector<ColorGroup>& groups) const {
    switch (drawMood()) {
    case Mood::Easy: return setEasy();
    case Mood::Balanced: return setPingHeng(groups);
    default: return setGoodHardBullet(groups);
    }
}

ColorPolicy::Mood ColorPolicy::drawMood() const {
    const auto easyAbove = [](int limit) { return rollDie(50) > limit ? Mood::Easy : Mood::Balanced; };
    if (tuning.level <= kLastGentleLevel)
        return easyAbove(tuning.weight);
    if (now.stepsAdded)
        return Mood::Easy;
    if (tuning.weight < kHardWeight)
        return easyAbove(tuning.weight);

    // The more often a hard level has been failed, the likelier it is to relent.
    const int patience = tuning.curPassCount;
    if (const int excess = std::min(saturatingSubtract(tuning.failCount, patience), patience); excess > 0)
        if (rollDie(saturatingMultiply(patience, 10)) <= saturatingMultiply(excess, 10))
            return easyAbove(tuning.curTargetLevel);
    return rollDie(50) > 100 - tuning.weight ? Mood::Hard : Mood::Balanced;
}

/// With both monsters and colour goals to think of, or neither, the two take turns from refill to refill.
bool ColorPolicy::helpsSkills() const {
    return now.hasColorGoal == now.monstersRemain ? now.refills % 2 == 0 : now.monstersRemain;
}

SpriteType ColorPolicy::setEasy() const {
    const auto color = drawColor(helpsSkills() ? now.forSkills : now.forGoals);
    return color ? *color : getRadomType();
}

SpriteType ColorPolicy::setPingHeng(const std::vector<ColorGroup>& groups) const {
    const bool helped = rollDie(100) <= kHelpChance;
    if (!(helpsSkills() ? now.behindOnLife : now.behindOnGoals))
        return setGoodHardBullet(groups);
    if (helped)
        return setEasy();
    if (rollDie(100) <= kFairChance)
        return getRadomType();
    const auto color = setHighLevel(groups);
    return color ? *color : setSpRadomType();
}

/// Completes a pair that no goal needs, or else joins nothing, or else as little as it can.
SpriteType ColorPolicy::setGoodHardBullet(const std::vector<ColorGroup>& groups) const {
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        if (group->size == 2 && !isHaveGoal(group->color))
            return group->color;
    if (const auto color = setHighLevel(groups))
        return *color;
    return groups.empty() ? setSpRadomType() : std::ranges::min(groups, {}, &ColorGroup::size).color;
}

bool ColorPolicy::isHaveGoal(SpriteType color) const {
    return isColored(color) && now.wanted[colorIndex(color)];
}

/// A colour of the level that none of the groups has.
std::optional<SpriteType> ColorPolicy::setHighLevel(const std::vector<ColorGroup>& groups) const {
    std::vector<SpriteType> free;
    for (const SpriteType color : kColors)
        if (weights[colorIndex(color)] > 0 && std::ranges::count(groups, color, &ColorGroup::color) == 0)
            free.push_back(color);
    return free.empty() ? std::nullopt : std::optional(drawFrom(free));
}

SpriteType ColorPolicy::getRadomType() const {
    return drawColor(levelThresholds(weights)).value_or(SpriteType::Green);
}

} // namespace vork
