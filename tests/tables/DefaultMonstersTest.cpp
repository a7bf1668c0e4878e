// The limits within which the monsters of the map's levels may be tuned.

#include <set>

#include <gmock/gmock.h>

#include "tables/DefaultTables.h"
#include "tables/LevelData.h"

namespace vork {
namespace {

using testing::AnyOf;
using testing::AnyOfArray;

// The table goes on to `kTableLevelCount`, but `mapMonsters` stops here, and items of later levels
// have eight fields instead of nine.
constexpr int kLastMapLevel = 81;
// The picture expected on an ordinary monster with an immunity; the few that wear another one are
// counted as disguised.
constexpr int kImmunePicture = 15;

/// A level, and a monster's place in its line.
using Place = std::pair<int, int>;

// A parsed monster together with where it stands and the text it came from. It is filled as an
// aggregate, so the order base, `level`, `fields` matters to `mapMonsters`.
struct MapMonster : LevelMonster {
    int level;
    std::string fields; ///< Its item without the leading number.

    Place place() const { return {level, guaiId}; }
    bool throwsTeeth() const { return skillPiece == SpriteType::Teeth; }
    // Teeth are the one skill piece that an ordinary monster may have. Any other piece makes it
    // special and binds it to a fixed place.
    bool isOrdinary() const { return throwsTeeth() || !skillPiece; }
};

// Parses item by item, not a level at once, so that each monster keeps its own text. Levels come
// in ascending order, on which the search for first appearances relies. An item that yields no
// monster makes `at(0)` throw.
std::vector<MapMonster> mapMonsters() {
    std::vector<MapMonster> monsters;
    for (int level = 1; level <= kLastMapLevel; ++level)
        for (const std::string& item : splitList(defaults::monsterList(level)))
            monsters.push_back({parseMonsters(item).at(0), level, std::string(splitPair(item, '-').second)});
    return monsters;
}

TEST(DefaultMonsters, EveryLevelHasItsNumberOfThemInOrder) {
    // One digit for each level, ten levels to a group.
    constexpr std::string_view kCounts = "0023444555 6766688483 5788487887 8847887841 5883774871 4738444842 "
                                         "7878847866 3778487834 8667871043 7560706404 5860372870 7660678801";
    // Level 25 is found in group (25 - 1) / 10 = 2, "5788487887", at digit (25 - 1) % 10 = 4,
    // which is 4 monsters. Levels 1 and 2 have none.
    const std::vector<std::string> groups = splitList(kCounts, ' ');
    for (int level = 1; level <= kTableLevelCount; ++level) {
        SCOPED_TRACE(level);
        const std::vector<std::string> items = splitList(defaults::monsterList(level));
        EXPECT_EQ(std::ssize(items), groups[(level - 1) / 10][(level - 1) % 10] - '0');
        int place = 0;
        for (const std::string& item : items) {
            // The leading numbers must run 1, 2, 3 without gaps, since the other tests use them as
            // places.
            EXPECT_EQ(toInt(item), ++place);
            EXPECT_EQ(splitList(item, '-').size(), level <= kLastMapLevel ? 9u : 8u) << item;
        }
    }
}

TEST(DefaultMonsters, SlimesBossesAndTheFirstOfEachSortKeepTheirPlaces) {
    // clang-format off
    const std::map<std::string, std::set<Place>> fixed = {
        {"3810-0-0-0-0-6-6C1G-11",    {{22, 6}}},
        {"3810-0-0-0-2-3-2-15",       {{26, 1}}},
        {"3810-0-0-0-4-3-2-15",       {{26, 5}}},
        {"11500-2-2-1-0-3-5-3",       {{20, 3}, {25, 4}, {32, 8}, {59, 1}}},
        {"13000-2-2-1-0-3-10-3",      {{30, 7}, {31, 8}, {42, 3}, {42, 8}, {43, 3}, {43, 8}, {44, 1}, {45, 1}, {47, 2},
                                       {59, 2}}},
        {"15620-2-1-1-0-6-15C1G-3",   {{38, 8}, {39, 1}, {41, 3}, {44, 2}, {46, 5}, {49, 7}, {56, 2}, {57, 3}, {59, 3},
                                       {60, 1}}},
        {"19530-2-1-1-0-6-30C2G-3",   {{39, 3}, {39, 4}, {44, 3}, {47, 4}, {51, 3}, {56, 4}, {57, 2}, {57, 4}, {58, 5},
                                       {59, 4}, {67, 7}, {68, 8}}},
        {"24410-2-2-2-0-6-40C4G-3",   {{53, 3}, {63, 7}, {64, 8}, {65, 8}, {78, 2}, {80, 2}}},
        {"24410-2-2-1-0-6-40C4G-3",   {{66, 4}, {74, 8}}},
        {"24410-2-2-0-0-6-40C4G-3",   {{72, 7}}},
        {"30000-3-3-1-0-6-25C5G-2",   {{40, 1}}},
        {"34000-3-2-1-0-6-50C10G-2",  {{50, 1}}},
        {"39060-3-3-1-0-6-100C15G-2", {{55, 4}, {70, 6}}},
        {"48820-3-2-1-0-6-200C18G-2", {{60, 2}, {80, 4}}},
    };
    // clang-format on
    std::map<std::string, std::set<Place>> found;
    // Collects every special monster wherever it stands, but an ordinary one only where the table
    // expects it. The comparison thus fails when a special monster turns up elsewhere or a listed
    // one changes: with 3809 lives, the monster at {26, 1} would no longer be found under its row.
    // Ordinary monsters that share a row's fields at other places are left alone.
    for (const MapMonster& monster : mapMonsters()) {
        const auto row = fixed.find(monster.fields);
        if (!monster.isOrdinary() || (row != fixed.end() && row->second.contains(monster.place())))
            found[monster.fields].insert(monster.place());
    }
    EXPECT_EQ(found, fixed);
}

/// The roses, as xiancao and xianguo, that an ordinary monster may leave, by its life.
const std::map<int, std::set<std::pair<int, int>>> kAwardsByLife = {
    {1000, {{0, 0}}},
    {1560, {{0, 0}}},
    {1950, {{0, 0}, {1, 0}}},
    {2440, {{1, 0}, {2, 0}}},
    {3050, {{0, 0}, {2, 0}, {4, 0}}},
    {3810, {{2, 0}, {4, 0}, {6, 0}, {8, 0}, {1, 1}, {2, 1}, {6, 1}}},
    {4760, {{4, 0}, {8, 0}, {9, 1}, {10, 1}}},
    {5960, {{8, 0}, {12, 0}, {3, 2}, {11, 2}, {16, 1}, {16, 2}, {18, 2}}},
    {7450, {{8, 0}, {12, 0}, {0, 12}, {4, 2}, {14, 1}, {14, 2}, {19, 2}, {24, 1}, {24, 3}}},
    {9310, {{12, 0}, {4, 3}, {17, 3}, {23, 4}, {24, 1}, {24, 4}, {29, 1}, {29, 2}, {29, 5}}},
    {11640, {{29, 2}, {35, 4}, {35, 7}}},
    {14550, {{35, 4}}},
};

// Checks the life against the range of its ten levels, then the roses against that life. Both come
// from steps of one ladder, so a life between two steps fails even if it lies within the range.
void expectLifeAndAward(const MapMonster& monster) {
    constexpr std::pair<int, int> kLivesByTenLevels[] = {{1000, 3050}, {1560, 3810},  {1950, 7450},  {1950, 5960},
                                                         {3810, 9310}, {3810, 11640}, {3810, 14550}, {4760, 11640}};
    // Level 64 takes entry (64 - 1) / 10 = 6, lives from 3810 to 14550. The last entry serves all
    // levels from 71 on, which is why the index stops at 7.
    const auto [least, most] = kLivesByTenLevels[std::min((monster.level - 1) / 10, 7)];
    // Level 38 has the one life that is off the ladder.
    const int life = monster.level == 38 && monster.life == 4700 ? 4760 : monster.life;
    EXPECT_TRUE(least <= life && life <= most);
    // Leaves this function when the life is not on the ladder, as `at` would throw below; the
    // caller still goes on to the skill.
    ASSERT_TRUE(kAwardsByLife.contains(life));
    // Brings both kinds of award into the order xiancao, xianguo. A `Xianguo` award of 12 becomes
    // {0, 12}, which only a life of 7450 allows.
    const std::pair roses = monster.awardType == MonsterAward::Xianguo ? std::pair(0, monster.awardNum)
                                                                       : std::pair(monster.awardNum, monster.awardNum2);
    EXPECT_THAT(roses, AnyOfArray(kAwardsByLife.at(life)));
    // From level 20 on, every ordinary monster must have an award.
    EXPECT_TRUE(monster.awardType != MonsterAward::None || monster.level <= 19);
    EXPECT_TRUE(monster.awardType != MonsterAward::Xianguo || monster.level == 64);
}

void expectSkillAndPicture(const MapMonster& monster) {
    if (monster.throwsTeeth()) {
        // Up to level 49 the frequency may be 1, 2 or 3. After that the third choice only repeats
        // the 2, so 3 is refused.
        EXPECT_THAT(monster.skillFreq, AnyOf(1, 2, monster.level <= 49 ? 3 : 2));
        EXPECT_EQ(monster.zhangaiLife, 1);
        EXPECT_THAT(monster.imgId, AnyOf(5, 13, 14));
    } else {
        EXPECT_EQ(monster.skillFreq, 0);
        EXPECT_EQ(monster.zhangaiLife, 0);
        // Picture 13 is allowed with teeth and without; the other pictures belong to one of the
        // two sorts.
        EXPECT_THAT(monster.imgId, AnyOf(7, 11, 13, kImmunePicture));
    }
}

TEST(DefaultMonsters, OrdinaryOnesStayOnTheLadderOfLivesAndAwards) {
    int immuneInDisguise = 0;
    for (const MapMonster& monster : mapMonsters()) {
        // Special monsters need not fit the ladder, because the table of fixed places already
        // holds each of their fields.
        if (!monster.isOrdinary())
            continue;
        SCOPED_TRACE("level " + std::to_string(monster.level) + ": " + monster.fields);
        expectLifeAndAward(monster);
        expectSkillAndPicture(monster);
        // Asks whether there is an immunity at all, not for its value, so an immunity to 0 counts
        // too.
        immuneInDisguise += monster.mianyi && monster.imgId != kImmunePicture;
    }
    // An upper limit, so tuning may give disguised monsters the usual picture but may not add more
    // than three.
    EXPECT_LE(immuneInDisguise, 3);
}

TEST(DefaultMonsters, EachNoveltyComesAtItsOwnLevel) {
    std::map<std::string, int> firstLevels;
    for (const MapMonster& monster : mapMonsters()) {
        const auto note = [&](const char* trait, auto value) {
            // `emplace` leaves an existing entry alone. As the levels ascend, the first level that
            // shows a trait stays: "picture 7" is entered at level 3 and later ones change
            // nothing.
            firstLevels.emplace(trait + std::to_string(static_cast<int>(value)), monster.level);
        };
        // Throwers get a name of their own, so picture 13 has two entries: level 5 without teeth
        // and level 13 with them.
        note(monster.throwsTeeth() ? "teeth picture " : "picture ", monster.imgId);
        note("award ", monster.awardType);
        if (monster.throwsTeeth())
            note("teeth every ", monster.skillFreq);
        if (monster.mianyi)
            note("immune to ", *monster.mianyi);
    }
    // The whole map is compared, so a trait value that is not listed fails the test just as one
    // that comes too early, too late or not at all. Special monsters count here too.
    const std::map<std::string, int> expected = {
        {"picture 7", 3},        {"picture 11", 4},     {"picture 13", 5},        {"picture 3", 20},
        {"picture 15", 26},      {"picture 2", 40},     {"teeth picture 14", 10}, {"teeth picture 13", 13},
        {"teeth picture 5", 16}, {"teeth every 3", 10}, {"teeth every 2", 13},    {"teeth every 1", 62},
        {"award -1", 3},         {"award 98", 7},       {"award 100", 22},        {"award 99", 64},
        {"immune to 4", 26},     {"immune to 12", 26},  {"immune to 0", 27},      {"immune to 8", 27},
        {"immune to 16", 29}};
    EXPECT_EQ(firstLevels, expected);
}

} // namespace
} // namespace vork
