/*
 * Checks the built-in level, refill and lottery tables, partly against fixed texts and partly by
 * rules that tie one table to another. Rows go through the same kind of parsers for goals,
 * monsters, frequencies and prizes, so a slip in a row shows up as a wrong sum or count. A
 * deliberate change to a table has to keep these rules or change the expected values here too.
 */
#include <gmock/gmock.h>

#include "data/ChineseKey.h"
#include "lottery/LotteryProp.h"
#include "tables/DefaultTables.h"
#include "tables/LevelData.h"

namespace vork {
namespace {

TEST(DefaultLevels, HaveTheirFixedEntries) {
    const StringMap table = defaults::levelTable();
    EXPECT_EQ(table.size(), 348u);
    // The samples mix monsters of eight and of nine fields, since the last field may be missing.
    const StringMap fixed = {
        {"level_normal1", "15,0"},
        {"level_normal23", "38,1"},
        {"level_guai3", "1-1000-0-0-0-0-0-0-7,2-1000-0-0-0-0-0-0-7"},
        {"level_guai10", "1-1950-0-0-0-0-3-1-7,2-2440-0-0-0-0-3-2-13,3-2440-0-0-0-0-3-2-13,4-1950-0-0-0-0-3-1-11,"
                         "5-2440-1-3-1-0-3-1-14"},
        {"level_guai20", "1-2440-0-0-0-0-3-2-13,2-3050-1-3-1-0-3-2-14,3-11500-2-2-1-0-3-5-3"},
        {"level_guai80", "1-9310-1-1-1-0-6-29C5G-13,2-24410-2-2-2-0-6-40C4G-3,3-9310-1-1-1-0-6-29C5G-13,"
                         "4-48820-3-2-1-0-6-200C18G-2"},
        {"level_guai87", "1-14500-0-0-0-0-1-1"},
        {"level_guai90", "1-4500-0-0-0-0-1-1,2-4500-0-0-0-0-0-0,3-4500-0-0-0-0-0-0"},
        {"level_guai93", "1-4500-0-0-0-0-1-1,2-4500-0-0-0-0-0-0,3-4500-0-0-0-0-0-0,4-4500-0-0-0-0-0-0,"
                         "5-4500-0-0-0-0-0-0,6-14500-0-0-0-0-0-0"},
        {"level_guai120", "1-38500-3-3-1-0-6-150C15G"},
    };
    for (const auto& [key, entry] : fixed)
        EXPECT_EQ(textOf(table, key), entry) << key;
}

TEST(DefaultLevels, GoalsAgreeWithTheMonstersAndTheRefill) {
    const StringMap levels = defaults::levelTable();
    const StringMap frequencies = defaults::propFreqTable();
    for (int level = 1; level <= kTableLevelCount; ++level) {
        SCOPED_TRACE(level);
        // A level without a row makes at() throw, so a gap in the refill table fails the test.
        const LevelPropFreq freq = parsePropFreq(frequencies.at(levelKey(level)));
        EXPECT_EQ(freq.red + freq.yellow + freq.blue + freq.pink + freq.green, 100);
        bool wantsDiamonds = false;
        for (const LevelGoal& goal : parseGoals(textOf(levels, levelGoalsKey(level)))) {
            EXPECT_NE(goal.type, GoalType::None);
            wantsDiamonds |= goal.type == GoalType::Diamond;
            if (goal.type == GoalType::Monster) {
                // A list of five monsters, like level_guai10 above, needs a goal of 5: a higher
                // number could not be matched by the monsters listed.
                EXPECT_EQ(goal.num, std::ssize(parseMonsters(textOf(levels, levelGuaiKey(level)))));
            }
        }
        // This holds both ways: up to level 85, zuan reaches 60 exactly when some goal wants
        // diamonds, and from level 86 on it must stay below 60 even if one does.
        EXPECT_EQ(freq.zuan >= 60, wantsDiamonds && level <= 85);
    }
    EXPECT_EQ(frequencies.at("lv19"), "25,25,25,0,25,60,2");
    EXPECT_EQ(frequencies.at("lv120"), "20,20,20,20,20,5,1");
}

TEST(DefaultLottery, EveryListHasItsTotalWeight) {
    const StringMap table = defaults::lotteryTable();
    EXPECT_EQ(table.size(), 92u);
    const std::map<std::string, int> overweight = {
        {"level_degree_32", 1030}, {"level_degree_58", 1050}, {"level_degree_59", 1050}, {"level_degree_81", 1040}};
    for (const auto& [key, list] : table) {
        SCOPED_TRACE(key);
        const std::vector<LotteryProp> entries = parsePrizeList(list);
        // Ranges run on from entry to entry, so the last upper end is the sum of the weights. The
        // sixteen weights of level_degree_37 below, 4+4+48+60 and so on, come to 1000.
        EXPECT_EQ(entries.back().to, overweight.contains(key) ? overweight.at(key) : 1000);
        for (const LotteryProp& entry : entries) {
            // Both ends belong to the range, hence the added one.
            const int weight = entry.to - entry.from + 1;
            // Reads as an implication: an entry of another kind passes at any weight.
            EXPECT_TRUE(entry.id != PrizeKind::Xiancao || (weight >= 3 && weight <= 250)) << weight;
            // The parser is given the list without its key, so the flag has to come from the text
            // and agree with the key's prefix.
            EXPECT_EQ(entry.isSurprise, key.starts_with("surprise"));
        }
    }
    EXPECT_EQ(table.at("level_degree_37"),
              "XC-65-4-0,XC-70-4-0,XC-75-48-0,XC-80-60-0,XC-85-52-0,XC-90-82-0,XC-95-130-0,XC-100-250-0,XC-110-130-0,"
              "XC-120-60-0,XC-130-30-0,XC-140-20-0,XC-150-10-0,XC-160-10-0,XG-10-80-0,XG-15-30-0");
    EXPECT_THAT(table.at("level_degree_75"),
                testing::EndsWith("XC-400-210-0,XC-450-10-0,ZS-8-80-0,ZS-9-30-0,ZS-10-30-0,XG-20-50-0,TLS-1-80-0"));
}

} // namespace
} // namespace vork
