/*
 * Builds one text row per level for the refill of the board: five colour shares, a diamond value
 * and a key value. Hand-set rows serve the first levels, and propFreqTable joins the results of
 * three independent rules for the others. parsePropFreq reads such a row by position, so the order
 * of the seven numbers is fixed.
 */
#include <algorithm>

#include "data/ChineseKey.h"
#include "tables/DefaultTables.h"
#include "tables/LevelData.h"

namespace vork::defaults {
namespace {

// Red, yellow, blue, pink, green, diamond value, key value. The first ten levels are set by hand for their lessons.
constexpr const char* kOpeningRows[] = {
    "5,5,5,5,80,0,0",   "30,6,6,6,52,15,0",   "30,0,20,20,30,15,0",  "15,15,0,10,60,15,0", "15,0,15,15,55,15,1",
    "5,60,5,5,25,15,0", "25,25,0,25,25,15,0", "20,20,20,20,20,15,0", "25,25,25,0,25,85,0", "20,20,20,20,20,15,0",
};

bool isAmong(int level, std::initializer_list<int> levels) {
    return std::ranges::find(levels, level) != levels.end();
}

// Each result holds five shares that add up to 100 and has no comma at the end, because the caller
// adds it. No level is in two lists, so the order of the tests does not matter.
std::string colorShares(int level) {
    if (isAmong(level, {11, 17, 31, 39, 49, 52, 56}))
        return "0,25,25,25,25";
    if (isAmong(level, {22, 35, 41, 50, 53, 65, 66, 75, 80}))
        return "25,0,25,25,25";
    if (isAmong(level, {12, 14, 20, 30, 34, 38, 57, 64, 74}))
        return "25,25,0,25,25";
    if (isAmong(level, {13, 19, 27, 32, 37, 40, 46, 78}))
        return "25,25,25,0,25";
    if (isAmong(level, {28, 42, 70, 72}))
        return "25,25,25,25,0";
    if (isAmong(level, {68, 76}))
        return "33,33,34,0,0";
    return level == 63 ? "0,33,0,33,34" : "20,20,20,20,20";
}

int diamondValue(int level) {
    const bool hasDiamondGoal = isAmong(level, {15, 19, 27, 30, 48, 65, 75, 77});
    // The list wins over the limit of 85: level 75 gets 60, not 20.
    return hasDiamondGoal ? 60 : level <= 85 ? 20 : 5;
}

int keyValue(int level) {
    // Level 19 has to be tested first, as the rule below would give it 0.
    if (level == 19)
        return 2;
    return level > 50 || isAmong(level, {14, 18, 24, 39, 41, 42, 43, 44, 45}) ? 1 : 0;
}

} // namespace

StringMap propFreqTable() {
    StringMap table;
    // Row 0 is level 1. Level 19 lies past the ten rows and becomes "25,25,25,0,25,60,2".
    for (int level = 1; level <= kTableLevelCount; ++level)
        table[levelKey(level)] = level <= std::ssize(kOpeningRows)
                                     ? kOpeningRows[level - 1]
                                     : colorShares(level) + "," + joinNumbers({diamondValue(level), keyValue(level)});
    return table;
}

} // namespace vork::defaults
