/*
 * Builds the prize lists of the lottery as text, one for each lottery level and one for each
 * surprise degree. For a level, prizeList() looks up a row in each of four tables, joins the fixed
 * ZS, XG and TLS items, and puts the XC items in front of them. The XC weights are either written
 * in the row or worked out by bellWeights() from the weight that the other items leave. The
 * surprise lists are fixed texts and are copied as they are.
 */
#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "lottery/LotteryProp.h"
#include "tables/DefaultTables.h"

namespace vork::defaults {
namespace {

// A level's list is its xiancao prizes, then its diamonds, its xianguo and perhaps a point of energy. Each row below
// serves the levels after the row before it, up to its own.

struct XiancaoPrizes {
    int lastLevel;
    int smallest;
    int largest;
    // When given, there must be a weight for each amount that amountsOf() makes: 10 to 30 gives
    // 10, 15, 20, 25 and 30, hence five weights in the first row.
    std::vector<int> weights = {}; ///< When empty, they share what the other prizes leave of `listWeight`.
    int listWeight = kLotteryRange;
};

struct Items {
    int lastLevel;
    const char* list;
};

// The rows hold vectors, so they are built once on the first call. The returned reference stays
// valid, which prizeList() relies on when it keeps a reference to a row.
const std::vector<XiancaoPrizes>& xiancaoPrizes() {
    static const std::vector<XiancaoPrizes> rows = {
        {8, 10, 30, {250, 250, 130, 60, 60}},
        {11, 10, 35},
        {13, 10, 50, {30, 30, 60, 130, 250, 130, 60, 30, 30}},
        {15, 10, 55},
        {17, 10, 60},
        {19, 15, 70},
        {20, 10, 60},
        {21, 15, 75},
        {22, 15, 75, {4, 4, 10, 20, 30, 60, 130, 232, 130, 60, 30, 20, 20}},
        {23, 15, 75},
        {25, 20, 80},
        {27, 25, 85},
        {28, 30, 90},
        {29, 35, 95},
        {30, 30, 90},
        {31, 35, 95},
        {32, 45, 110, {}, 1030},
        {33, 45, 120},
        {34, 55, 130},
        {35, 55, 140},
        {36, 65, 150},
        {37, 65, 160, {4, 4, 48, 60, 52, 82, 130, 250, 130, 60, 30, 20, 10, 10}},
        {38, 75, 170},
        {41, 75, 180},
        {42, 80, 200},
        {43, 85, 200},
        {46, 85, 250},
        {48, 95, 250},
        {51, 110, 250},
        {52, 120, 300},
        {57, 130, 300},
        {59, 130, 300, {}, 1050},
        {64, 150, 350, {130, 130, 20, 30, 60, 130, 250, 10, 10}},
        {67, 150, 350},
        {72, 160, 400},
        {80, 170, 450, {10, 20, 130, 30, 60, 130, 130, 210, 10}},
        {81, 170, 450, {10, 20, 130, 30, 60, 130, 130, 250, 10}},
    };
    return rows;
}

constexpr Items kDiamondPrizes[] = {
    {11, "ZS-1-25-0,ZS-2-25-0,ZS-3-100-0,ZS-4-25-0,ZS-5-50-0,ZS-6-25-0"},
    {20, "ZS-1-25-0,ZS-4-100-0,ZS-5-50-0,ZS-6-50-0,ZS-7-25-0"},
    {21, "ZS-1-25-0,ZS-4-100-0,ZS-5-25-0,ZS-7-25-0"},
    {35, "ZS-4-25-0,ZS-5-25-0,ZS-6-50-0,ZS-7-50-0"},
    {36, "ZS-6-30-0,ZS-8-30-0,ZS-9-50-0,ZS-10-50-0"},
    {37, ""},
    {39, "ZS-6-30-0,ZS-8-30-0,ZS-9-50-0,ZS-10-50-0"},
    {40, "ZS-8-30-0,ZS-11-80-0"},
    {49, "ZS-6-50-0,ZS-8-30-0,ZS-11-80-0"},
    {50, "ZS-6-50-0,ZS-7-30-0"},
    {59, "ZS-6-50-0,ZS-7-100-0"},
    {64, "ZS-6-50-0,ZS-14-100-0"},
    {74, "ZS-8-130-0,ZS-9-30-0,ZS-10-30-0"},
    {75, "ZS-8-80-0,ZS-9-30-0,ZS-10-30-0"},
    {81, "ZS-8-130-0,ZS-9-30-0,ZS-10-30-0"},
};

constexpr Items kXianguoPrizes[] = {
    {21, ""},
    {22, "XG-10-100-0"},
    {23, "XG-10-50-0,XG-15-50-0"},
    {24, "XG-10-100-0"},
    {25, "XG-15-50-0"},
    {39, "XG-10-80-0,XG-15-30-0"},
    {40, "XG-10-80-0"},
    {42, "XG-10-80-0,XG-15-30-0"},
    {44, "XG-20-80-0"},
    {49, "XG-15-30-0,XG-20-50-0"},
    {57, "XG-15-80-0"},
    {59, "XG-15-30-0,XG-20-50-0"},
    {69, "XG-20-80-0"},
    {74, "XG-50-80-0"},
    {75, "XG-20-50-0"},
    {81, "XG-20-80-0"},
};

// The empty rows matter. Without the one for 20, levels 12 to 20 would fall through to the row for
// 21 and get its item.
constexpr Items kEnergyPrizes[] = {
    {10, ""}, {11, "TLS-1-50-0"}, {20, ""}, {21, "TLS-1-80-0"}, {39, ""}, {40, "TLS-1-80-0"},
    {49, ""}, {50, "TLS-1-80-0"}, {74, ""}, {75, "TLS-1-80-0"}, {81, ""},
};

// Entry 0 belongs to degree 1. The array size is fixed by kSurpriseDegreeCount, so a higher count
// needs more lists here, or the new entries are null pointers.
constexpr const char* kSurpriseLists[kSurpriseDegreeCount] = {
    "XC-75-200-1-5,XC-100-200-1-7,ZS-15-200-1-6,ZS-20-400-1-9",
    "XC-75-200-1-10,XC-100-200-1-12,ZS-15-200-1-15,ZS-20-200-1-18,TLS-1-200-1-20",
    "XC-150-200-1-10,XC-200-200-1-12,ZS-25-200-1-15,ZS-30-200-1-18,TLS-1-200-1-20",
    "XC-150-200-1-10,XC-200-200-1-12,ZS-25-200-1-15,ZS-30-200-1-18,TLX-1-200-1-20",
    "XC-250-200-1-10,XC-300-200-1-12,ZS-30-200-1-15,ZS-40-200-1-18,XG-20-200-1-20",
    "XC-300-200-1-10,XC-350-200-1-12,ZS-35-200-1-15,ZS-45-200-1-18,XG-50-200-1-20",
    "XC-350-200-1-10,ZS-35-200-1-12,ZS-45-200-1-15,XG-75-200-1-18,TLS-1-200-1-20",
    "XC-400-200-1-10,ZS-35-200-1-12,ZS-45-200-1-15,XG-75-200-1-18,XG-100-200-1-20",
    "XC-500-200-1-10,ZS-35-200-1-12,ZS-60-200-1-15,XG-80-200-1-18,TLS-1-200-1-20",
    "XC-600-200-1-10,ZS-40-200-1-12,ZS-70-200-1-15,XG-100-200-1-18,TLS-1-200-1-20",
    "XC-650-200-1-10,ZS-45-200-1-12,ZS-75-200-1-15,XG-90-200-1-18,XG-110-200-1-20",
    "XC-750-200-1-10,ZS-45-200-1-12,ZS-75-200-1-15,XG-120-200-1-18,XG-130-200-1-20",
    "XC-900-200-1-10,ZS-50-200-1-12,ZS-80-200-1-15,XG-110-200-1-18,XG-150-200-1-20",
    "XC-1000-200-1-10,ZS-60-200-1-12,ZS-100-200-1-15,XG-110-200-1-18,XG-150-200-1-20",
};

template <class Rows>
const auto& rowOf(const Rows& rows, int level) {
    // Takes the first row that reaches the level, so rows must be sorted by lastLevel: level 12
    // passes the row for 11 and takes the one for 13. The last row must cover the highest level
    // asked for, because the result is dereferenced without a check.
    return *std::ranges::find_if(rows, [level](const auto& row) { return level <= row.lastLevel; });
}

std::vector<int> amountsOf(const XiancaoPrizes& prizes) {
    std::vector<int> amounts;
    // Steps are 5 below 100, 10 below 200 and 50 from there on: 95, 100, 110, up to 200, then 250.
    for (int amount = prizes.smallest; amount <= prizes.largest; amount += amount < 100 ? 5 : amount < 200 ? 10 : 50)
        amounts.push_back(amount);
    return amounts;
}

/// Shares out a weight so that middling amounts are common and the two ends rare.
std::vector<int> bellWeights(int count, int total) {
    constexpr int kLeastWeight = 3;
    std::vector<int> weights;
    for (int place = 0; place < count; ++place) {
        // The distance from the nearer end, counted from 1 and then squared. Five places give 1,
        // 4, 9, 4, 1, which is 19 shares.
        const int fromEnd = std::min(place + 1, count - place);
        weights.push_back(fromEnd * fromEnd);
    }
    const int shares = std::reduce(weights.begin(), weights.end());
    for (int& weight : weights)
        weight = kLeastWeight + weight * (total - count * kLeastWeight) / shares;
    // The division rounds down, so the middle place takes what is missing. For five places and a
    // total of 100, the loop gives 7, 20, 43, 20, 7, which is 97; the middle becomes 46.
    weights[weights.size() / 2] += total - std::reduce(weights.begin(), weights.end());
    return weights;
}

std::string prizeList(int level) {
    // An empty list leaves bare commas in the joined text; splitting and joining it again tidies
    // them away.
    const std::string others =
        joinList(splitList(fmt::format("{},{},{}", rowOf(kDiamondPrizes, level).list, rowOf(kXianguoPrizes, level).list,
                                       rowOf(kEnergyPrizes, level).list)));
    const XiancaoPrizes& prizes = rowOf(xiancaoPrizes(), level);
    const std::vector<int> amounts = amountsOf(prizes);
    // The end of the last item's range is the weight already used, so there must be at least one
    // other item. At level 37, which has no ZS items, the XG items provide it. At level 32 the
    // others weigh 150 + 110 = 260 of 1030, which leaves 770.
    const int weightLeft = prizes.listWeight - parsePrizeList(others).back().to;
    const std::vector<int> weights =
        prizes.weights.empty() ? bellWeights(static_cast<int>(amounts.size()), weightLeft) : prizes.weights;

    std::string list;
    // at() throws if a row has fewer weights than amounts.
    for (std::size_t i = 0; i < amounts.size(); ++i)
        list += fmt::format("XC-{}-{}-0,", amounts[i], weights.at(i));
    return list + others;
}

} // namespace

StringMap lotteryTable() {
    StringMap table;
    for (int level = kFirstLotteryLevel; level <= kLastLotteryLevel; ++level)
        table[prizeListKey(level)] = prizeList(level);
    for (int degree = 1; degree <= kSurpriseDegreeCount; ++degree)
        table[surpriseListKey(degree)] = kSurpriseLists[degree - 1];
    return table;
}

} // namespace vork::defaults
