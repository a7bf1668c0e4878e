/*
 * Chooses what each new piece is, a diamond or a colour. checkProp prepares a refill by clearing
 * the last colour and deciding whether a diamond may be tried; spriteAdd then draws piece by
 * piece, making a colour less likely right after it was drawn.
 */
#include "board/rules/Refill.h"

#include "board/rules/Draw.h"

#include <algorithm>
#include <utility>

namespace vork {
namespace {

constexpr int kRepeatPenalty = 15;
constexpr int kRareDiamondWeight = 5;

int diamondWeightOf(int frequency) {
    return frequency == 60 || frequency == 85 ? 30 : frequency == 100 ? 20 : 0;
}

int diamondCapOf(int level) {
    return level == 27 || level == 30 || level == 48 || level == 75 ? 8 : 5;
}

} // namespace

PerColor<int> rebalancedShares(const PerColor<int>& weights, SpriteType drawnLast) {
    std::vector<std::size_t> listed;
    for (std::size_t i = 0; i < weights.size(); ++i)
        if (weights[i] > 0)
            listed.push_back(i);
    PerColor<int> shares{};
    if (listed.empty())
        return shares;

    const int count = static_cast<int>(listed.size());
    for (const std::size_t i : listed)
        shares[i] = 100 / count;
    shares[listed.back()] += 100 % count;
    // A single colour has nowhere to pass the penalty on to, and count - 1 would divide by zero
    // below.
    if (count == 1 || !isColored(drawnLast) || weights[colorIndex(drawnLast)] < 1)
        return shares;

    const std::size_t lowered = colorIndex(drawnLast);
    // With three colours and the first drawn last, 33, 33, 34 becomes 18, 40, 41, and the
    // remainder lifts the last to 42.
    for (const std::size_t i : listed)
        shares[i] += i == lowered ? -kRepeatPenalty : kRepeatPenalty / (count - 1);
    if (listed.back() != lowered)
        shares[listed.back()] += kRepeatPenalty % (count - 1);
    return shares;
}

Refill::Refill(int level, const LevelPropFreq& frequencies)
    : colorWeights{frequencies.red, frequencies.green, frequencies.blue, frequencies.pink, frequencies.yellow},
      diamondWeight(diamondWeightOf(frequencies.zuan)), diamondCap(diamondCapOf(level)) {}

void Refill::checkProp(const PieceGrid& grid, const std::vector<LevelGoal>& goals) {
    drawnLast = SpriteType::None;
    // Once the diamond goal is met the weight stays 0, as the next step only lowers a positive
    // weight.
    if (std::ranges::any_of(goals, [](LevelGoal goal) { return goal.type == GoalType::Diamond && goal.num <= 0; }))
        diamondWeight = 0;
    if (diamondWeight > 0 && diamondsCollected >= diamondCap)
        diamondWeight = kRareDiamondWeight;
    mayTryDiamond = diamondWeight > 0 && std::ranges::none_of(kAllCells, [&](Cell cell) {
                        const Piece* piece = grid.pieceAt(cell);
                        return piece && piece->type == SpriteType::Diamond;
                    });
}

SpriteType Refill::spriteAdd() {
    if (spriteAddZuanOrKey())
        return SpriteType::Diamond;
    // Without any listed colour all totals are 0, every roll misses and the piece is green.
    drawnLast = drawColor(runningTotals(rebalancedShares(colorWeights, drawnLast))).value_or(SpriteType::Green);
    return drawnLast;
}

bool Refill::spriteAddZuanOrKey() {
    // A band in the middle of each half of the range wins.
    const int roll = rollDie(100) % 50;
    // Weight 30 gives margin 17, so rolls 17 to 33 win, 17 of 50. The exchange uses up the
    // refill's one try even when the roll loses.
    const int margin = (50 - diamondWeight / 2) / 2;
    return std::exchange(mayTryDiamond, false) && roll >= margin && roll <= 50 - margin;
}

} // namespace vork
