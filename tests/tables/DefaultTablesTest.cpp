#include <set>

#include <gmock/gmock.h>

#include "data/ChineseKey.h"
#include "lottery/LotteryProp.h"
#include "tables/DefaultTables.h"
#include "tables/LevelData.h"

namespace vork {
namespace {

using testing::AnyOf;
using testing::AnyOfArray;

TEST(DefaultLevels, HaveTheirFixedEntries) {
    const StringMap table = defaults::levelTable();
    EXPECT_EQ(table.size(), 348u);
    const StringMap fixed = {
        {"level_normal1", "15,0"},
        {"level_normal23", "38,1"},
        {"level_guai3", "1-1000-0-0-0-0-0-0-7,2-1000-0-0-0-0-0-0-7"},
        {"level_guai10", "1-1950-0-0-0-0-3-1-7,2-2440-0-0-0-0-3-2-13,3-2440-0-0-0-0-3-2-13,4-1950-0-0-0-0-3-1-11,"
                         "5-2440-1-3-1-0-3-1-14"},
        {"level_guai20", "1-2440-0-0-0-0-3-2-13,2-3050-1-3-1-0-3-2-14,3-11500-2-2-1-0-3-5-3"},
        {"level_guai40", "1-30000-3-3-1-0-6-25C5G-2"},
        {"level_guai80", "1-9310-1-1-1-0-6-29C5G-13,2-24410-2-2-2-0-6-40C4G-3,3-9310-1-1-1-0-6-29C5G-13,"
                         "4-48820-3-2-1-0-6-200C18G-2"},
        {"level_guai87", "1-14500-0-0-0-0-1-1"},
        {"level_guai90", "1-4500-0-0-0-0-1-1,2-4500-0-0-0-0-0-0,3-4500-0-0-0-0-0-0"},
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
        const LevelPropFreq freq = parsePropFreq(frequencies.at(levelKey(level)));
        EXPECT_EQ(freq.red + freq.yellow + freq.blue + freq.pink + freq.green, 100);
        bool wantsDiamonds = false;
        for (const LevelGoal& goal : parseGoals(textOf(levels, levelGoalsKey(level)))) {
            EXPECT_NE(goal.type, GoalType::None);
            wantsDiamonds |= goal.type == GoalType::Diamond;
            if (goal.type == GoalType::Monster) {
                EXPECT_EQ(goal.num, std::ssize(parseMonsters(textOf(levels, levelGuaiKey(level)))));
            }
        }
        EXPECT_EQ(freq.zuan >= 60, wantsDiamonds && level <= 85);
    }
    EXPECT_EQ(frequencies.at("lv19"), "25,25,25,0,25,60,2");
    EXPECT_EQ(frequencies.at("lv120"), "20,20,20,20,20,5,1");
}

/// The roses, as xiancao and xianguo, that an ordinary monster may leave, by its life.
const std::map<int, std::set<std::pair<int, int>>> kAwardsByLife = {
    {1000, {{0, 0}}},
    {1560, {{0, 0}}},
    {1950, {{0, 0}, {1, 0}}},
    {2440, {{1, 0}, {2, 0}}},
    {3050, {{0, 0}, {2, 0}, {4, 0}}},
    {3810, {{2, 0}, {4, 0}, {6, 0}, {8, 0}, {1, 1}, {2, 1}, {6, 1}}},
    {4700, {{4, 0}, {8, 0}}},
    {4760, {{4, 0}, {8, 0}, {9, 1}, {10, 1}}},
    {5960, {{8, 0}, {12, 0}, {3, 2}, {11, 2}, {16, 1}, {16, 2}, {18, 2}}},
    {7450, {{8, 0}, {12, 0}, {0, 12}, {4, 2}, {14, 1}, {14, 2}, {19, 2}, {24, 1}, {24, 3}}},
    {9310, {{12, 0}, {4, 3}, {17, 3}, {23, 4}, {24, 1}, {24, 4}, {29, 1}, {29, 2}, {29, 5}}},
    {11640, {{29, 2}, {35, 4}, {35, 7}}},
    {14550, {{35, 4}}},
};

void expectOrdinaryMonster(const LevelMonster& monster, int level) {
    constexpr std::pair<int, int> kLivesByTenLevels[] = {{1000, 3050}, {1560, 3810},  {1950, 7450},  {1950, 5960},
                                                         {3810, 9310}, {3810, 11640}, {3810, 14550}, {4760, 11640}};
    const auto [least, most] = kLivesByTenLevels[std::min((level - 1) / 10, 7)];
    EXPECT_TRUE(least <= monster.life && monster.life <= most) << monster.life;
    ASSERT_TRUE(kAwardsByLife.contains(monster.life)) << monster.life;
    const std::pair roses = monster.awardType == MonsterAward::Xianguo ? std::pair(0, monster.awardNum)
                                                                       : std::pair(monster.awardNum, monster.awardNum2);
    EXPECT_THAT(roses, AnyOfArray(kAwardsByLife.at(monster.life)));
    EXPECT_TRUE(monster.awardType != MonsterAward::None || level <= 19);
    if (monster.skillPiece) {
        EXPECT_THAT(monster.imgId, AnyOf(5, 13, 14));
        EXPECT_THAT(monster.skillFreq, AnyOf(1, 2, level <= 49 ? 3 : 2));
    } else {
        EXPECT_THAT(monster.imgId, AnyOf(7, 11, 13, 15));
    }
}

TEST(DefaultLevels, MonstersKeepTheRulesOfTheMap) {
    int count = 0;
    std::map<std::string, int> firstLevels;
    for (int level = 3; level <= 81; ++level) {
        for (const LevelMonster& monster : parseMonsters(defaults::monsterList(level))) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", monster " << monster.guaiId);
            ++count;
            const auto note = [&](const char* trait, auto value) {
                firstLevels.emplace(trait + std::to_string(static_cast<int>(value)), level);
            };
            const bool throwsTeeth = monster.skillPiece == SpriteType::Teeth;
            if (throwsTeeth || !monster.skillPiece)
                expectOrdinaryMonster(monster, level);
            note(throwsTeeth ? "teeth picture " : "picture ", monster.imgId);
            note("award ", monster.awardType);
            if (throwsTeeth)
                note("teeth every ", monster.skillFreq);
            if (monster.mianyi)
                note("immune to ", *monster.mianyi);
        }
    }
    EXPECT_EQ(count, 469);
    const std::map<std::string, int> expected = {
        {"picture 7", 3},        {"picture 11", 4},     {"picture 13", 5},        {"picture 3", 20},
        {"picture 15", 26},      {"picture 2", 40},     {"teeth picture 14", 10}, {"teeth picture 13", 13},
        {"teeth picture 5", 16}, {"teeth every 3", 10}, {"teeth every 2", 13},    {"teeth every 1", 62},
        {"award -1", 3},         {"award 98", 7},       {"award 100", 22},        {"award 99", 64},
        {"immune to 4", 26},     {"immune to 12", 26},  {"immune to 0", 27},      {"immune to 8", 27},
        {"immune to 16", 29}};
    EXPECT_EQ(firstLevels, expected);
}

TEST(DefaultLottery, EveryListHasItsTotalWeight) {
    const StringMap table = defaults::lotteryTable();
    EXPECT_EQ(table.size(), 92u);
    const std::map<std::string, int> overweight = {
        {"level_degree_32", 1030}, {"level_degree_58", 1050}, {"level_degree_59", 1050}, {"level_degree_81", 1040}};
    for (const auto& [key, list] : table) {
        SCOPED_TRACE(key);
        const std::vector<LotteryProp> entries = parsePrizeList(list);
        EXPECT_EQ(entries.back().to, overweight.contains(key) ? overweight.at(key) : 1000);
        for (const LotteryProp& entry : entries) {
            const int weight = entry.to - entry.from + 1;
            EXPECT_TRUE(entry.id != PrizeKind::Xiancao || (weight >= 3 && weight <= 250)) << weight;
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
