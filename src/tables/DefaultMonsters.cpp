/*
 * Describes the monsters of each level and writes them out as text items. Small constexpr builders
 * make the Monster values, so a table entry states only what differs from its kind. monsterList()
 * is the way in: levels 82 and up, as far as kTableLevelCount, go to lateLevelList(), which makes
 * up simple items from a count, and other levels are looked up in mapLevels() and formatted by
 * mapLevelList(). An item is its number, life, kind, skillFreq, obstacleLife, immunity, a two-part
 * award and the picture, joined by dashes; late items end after the award.
 */
#include <fmt/core.h>

#include "tables/DefaultTables.h"
#include "tables/LevelData.h"

namespace vork::defaults {
namespace {

// The digits of a monster item.
enum Kind { Harmless, Teeth, Slime, Eggs };
// The order fixes the digit written into the item: Nothing is 0, Red 1, Green 2, Blue 3, Pink 4
// and Yellow 5. A colour put in between would change the digits of those after it, and with them
// the meaning of the text.
enum Immunity { Nothing, Red, Green, Blue, Pink, Yellow };

// In the tables {5} means five xiancao, {40, 4} means both, and {0, 12} means xianguo only. Left
// out, the award is nothing.
struct Roses {
    int xiancao = 0;
    int xianguo = 0;
};

// The builders fill this by position, so the order of the fields is part of the code. Picture and
// life are both plain numbers, and swapping them would still compile. Fields that a builder leaves
// out keep the defaults below: no attack of its own, no obstacle and no immunity.
struct Monster {
    int picture;
    int life;
    Roses award;
    Kind kind = Harmless;
    int skillFreq = 0;
    // Written for each monster, but 0 unless a builder sets it: teeth() and boss() put 1 here, and
    // slime() takes it as a parameter.
    int obstacleLife = 0;
    Immunity immunity = Nothing;

    // Works on a copy, so it can be chained to a builder without touching a shared constant. In
    // level 73, teeth(5, 7450, 2, {19, 2}).immuneTo(Blue) keeps its kind and picture and becomes
    // "1-7450-1-2-1-3-6-19C2G-5".
    constexpr Monster immuneTo(Immunity color) const {
        Monster changed = *this;
        changed.immunity = color;
        return changed;
    }
};

// The picture is free here and says nothing about the kind: picture 13 is used by plain() as well
// as by teeth().
constexpr Monster plain(int picture, int life, Roses award = {}) {
    return {picture, life, award};
}

// These share picture 15 whatever the colour, so only the immunity digit tells them apart. The
// first monster of level 26, immune(Green, 3810, {2}), becomes "1-3810-0-0-0-2-3-2-15". The colour
// comes first, where the other builders take a picture or a life.
constexpr Monster immune(Immunity color, int life, Roses award) {
    return plain(15, life, award).immuneTo(color);
}

// The obstacle life is fixed at 1. The third number is skillFreq and not an award, so teeth(14,
// 3050, 3) in level 11 leaves nothing behind.
constexpr Monster teeth(int picture, int life, int skillFreq, Roses award = {}) {
    return {picture, life, award, Teeth, skillFreq, 1};
}

// Takes no picture, as picture 3 is fixed. The second and third numbers are easy to mix up: first
// skillFreq, then the life of the slime, which is stored as obstacleLife.
constexpr Monster slime(int life, int skillFreq, int slimeLife, Roses award) {
    return {3, life, award, Slime, skillFreq, slimeLife};
}

// Picture 2 and an obstacle life of 1 are fixed, so bosses differ only in life, skillFreq and
// award. kBoss1 alone in level 40 becomes "1-30000-3-3-1-0-6-25C5G-2".
constexpr Monster boss(int life, int skillFreq, Roses award) {
    return {2, life, award, Eggs, skillFreq, 1};
}

// The slimes and bosses are shared by several levels, so a change here reaches each level that
// names the constant. This one stands in levels 20, 25, 32 and 59.
constexpr Monster kSlime1 = slime(11500, 2, 1, {5});
constexpr Monster kSlime2 = slime(13000, 2, 1, {10});
// From here the slime lives rise by about a quarter each time, 15620, 19530, 24410, rounded to
// tens.
constexpr Monster kSlime3 = slime(15620, 1, 1, {15, 1});
constexpr Monster kSlime4 = slime(19530, 1, 1, {30, 2});
// The three forms of the fifth slime have the same life, skillFreq and award. They differ only in
// obstacleLife, which is 2 for this one, 1 for kSlime5 and 0 for kThinSlime5.
constexpr Monster kThickSlime5 = slime(24410, 2, 2, {40, 4});
constexpr Monster kSlime5 = slime(24410, 2, 1, {40, 4});
constexpr Monster kThinSlime5 = slime(24410, 2, 0, {40, 4});
// The first two bosses come in one level each, 40 and 50. kBoss3 comes in levels 55 and 70, and
// kBoss4 in 60 and 80, so a change to either of those affects two levels.
constexpr Monster kBoss1 = boss(30000, 3, {25, 5});
constexpr Monster kBoss2 = boss(34000, 2, {50, 10});
constexpr Monster kBoss3 = boss(39060, 3, {100, 15});
constexpr Monster kBoss4 = boss(48820, 2, {200, 18});

/// The monsters of the levels on the map, in the order in which they come. Lives climb a ladder of 1000 x 1.25^k.
// NOLINTNEXTLINE(readability-function-size): a table, however long, holds one fact a line.
const std::map<int, std::vector<Monster>>& mapLevels() {
    // clang-format off
    static const std::map<int, std::vector<Monster>> levels = {
        { 3, {plain(7, 1000), plain(7, 1000)}},
        { 4, {plain(7, 1000), plain(7, 1560), plain(11, 1950)}},
        { 5, {plain(11, 1000), plain(7, 1560), plain(11, 1560), plain(13, 1950)}},
        { 6, {plain(11, 1560), plain(13, 1560), plain(7, 1560), plain(11, 1950)}},
        { 7, {plain(13, 1560), plain(7, 1950, {1}), plain(11, 2440, {1}), plain(13, 1950, {1})}},
        { 8, {plain(7, 1560), plain(11, 1950, {1}), plain(13, 1950, {1}), plain(7, 2440, {1}), plain(11, 2440, {1})}},
        { 9, {plain(11, 1950, {1}), plain(13, 1950, {1}), plain(7, 2440, {1}), plain(11, 2440, {1}),
              plain(13, 3050, {2})}},
        {10, {plain(7, 1950, {1}), plain(13, 2440, {2}), plain(13, 2440, {2}), plain(11, 1950, {1}),
              teeth(14, 2440, 3, {1})}},
        {11, {plain(7, 1950, {1}), plain(11, 1950, {1}), plain(13, 1950, {1}), plain(7, 2440, {1}),
              plain(11, 2440, {1}), teeth(14, 3050, 3)}},
        {12, {plain(11, 1560), plain(13, 1560), plain(7, 1950, {1}), plain(11, 1950, {1}), teeth(14, 1950, 3, {1}),
              teeth(14, 2440, 3, {1}), plain(11, 2440, {2})}},
        {13, {plain(13, 1950, {1}), plain(7, 1950, {1}), plain(11, 2440, {2}), plain(13, 2440, {2}),
              plain(7, 3050, {2}), teeth(13, 3050, 2, {2})}},
        {14, {plain(7, 1950, {1}), plain(11, 1950, {1}), plain(13, 2440, {2}), teeth(14, 2440, 3, {2}),
              plain(11, 2440, {2}), plain(13, 3050, {2})}},
        {15, {plain(11, 1950, {1}), plain(13, 2440, {2}), plain(7, 2440, {2}), plain(11, 3050, {2}),
              plain(13, 3810, {2}), teeth(14, 3810, 3, {2})}},
        {16, {plain(13, 1950, {1}), plain(7, 1950, {1}), plain(11, 1950, {1}), plain(13, 2440, {2}),
              plain(7, 2440, {2}), plain(11, 2440, {2}), teeth(14, 3050, 2, {2}), teeth(5, 3050, 3, {2})}},
        {17, {plain(7, 1950, {1}), plain(11, 1950, {1}), plain(13, 2440, {2}), plain(7, 2440, {2}),
              plain(11, 2440, {2}), plain(13, 2440, {2}), teeth(5, 3050, 2, {2}), plain(11, 3810, {2})}},
        {18, {plain(11, 3050, {2}), teeth(13, 3810, 3, {2}), teeth(5, 3810, 3, {2}), teeth(5, 3810, 3, {2})}},
        {19, {plain(13, 1560), plain(7, 1950, {1}), teeth(5, 2440, 3, {2}), teeth(5, 2440, 3, {2}),
              teeth(13, 2440, 3, {2}), teeth(5, 3050, 3, {2}), plain(13, 3050, {2}), teeth(5, 3810, 3, {4})}},
        {20, {plain(13, 2440, {2}), teeth(14, 3050, 3, {2}), kSlime1}},
        {21, {plain(11, 1950, {1}), plain(13, 3810, {4}), plain(7, 3810, {4}), teeth(5, 4760, 3, {4}),
              teeth(14, 4760, 3, {4})}},
        {22, {plain(13, 2440, {2}), plain(7, 3050, {2}), plain(11, 3050, {2}), plain(13, 3810, {4}),
              teeth(5, 3810, 2, {4}), plain(11, 3810, {6, 1}), teeth(14, 4760, 3, {4})}},
        {23, {plain(7, 3050, {2}), plain(11, 3050, {2}), plain(13, 3810, {4}), plain(7, 3810, {4}),
              teeth(13, 3810, 3, {4}), teeth(5, 4760, 3, {4}), teeth(5, 4760, 2, {4}), teeth(14, 4760, 2, {4})}},
        {24, {plain(11, 2440, {2}), plain(13, 2440, {2}), teeth(14, 3050, 2, {2}), plain(11, 3050, {2}),
              plain(13, 3810, {4}), plain(7, 3810, {4}), teeth(13, 3810, 2, {4}), teeth(5, 4760, 3, {4})}},
        {25, {plain(13, 3810, {4}), teeth(13, 4760, 3, {4}), teeth(5, 7450, 3, {8}), kSlime1}},
        {26, {immune(Green, 3810, {2}), plain(11, 3050, {2}), teeth(5, 3050, 3, {2}), plain(7, 3810, {4}),
              immune(Pink, 3810, {2}), teeth(13, 4760, 3, {4}), teeth(13, 4760, 2, {4}), teeth(13, 4760, 3, {4})}},
        {27, {plain(11, 2440, {2}), immune(Red, 3050, {2}), plain(7, 3810, {4}), plain(11, 3810, {4}),
              teeth(5, 3810, 3, {4}), immune(Blue, 4760, {4}), teeth(13, 4760, 3, {4})}},
        {28, {teeth(13, 3050, 2, {2}), immune(Red, 3050, {4}), plain(11, 3810, {4}), plain(13, 3810, {4}),
              immune(Pink, 3810, {4}), teeth(5, 4760, 3, {4}), teeth(5, 4760, 3, {4}), teeth(5, 4760, 3, {4})}},
        {29, {plain(7, 3050, {4}), teeth(5, 3050, 3, {4}), immune(Yellow, 3810, {6}), teeth(13, 3810, 2, {6}),
              plain(11, 4760, {8}), immune(Green, 4760, {4}), plain(7, 4760, {8}), teeth(14, 4760, 3, {4})}},
        {30, {plain(11, 2440, {2}), plain(13, 2440, {2}), plain(7, 3050, {4}), immune(Yellow, 3810, {6}),
              teeth(13, 3810, 2, {6}), teeth(5, 3810, 3, {6}), kSlime2}},
        {31, {plain(13, 1950, {1}), plain(7, 2440, {2}), plain(11, 3050, {4}), teeth(5, 3050, 2, {4}),
              immune(Blue, 3810, {6}), plain(11, 3810, {6}), teeth(13, 3810, 2, {6}), kSlime2}},
        {32, {immune(Yellow, 2440, {2}), teeth(14, 3050, 3, {4}), plain(13, 3050, {4}), teeth(5, 3810, 2, {6}),
              plain(11, 3810, {6}), immune(Red, 3810, {6}), plain(7, 4760, {8}), kSlime1}},
        {33, {plain(11, 4760, {8}), immune(Blue, 5960, {8}), teeth(14, 5960, 2, {8}), teeth(13, 5960, 2, {8})}},
        {34, {teeth(5, 3810, 3, {6}), plain(7, 4760, {8}), immune(Green, 4760, {8}), plain(13, 4760, {8}),
              teeth(5, 4760, 3, {8}), teeth(13, 5960, 3, {8}), teeth(5, 5960, 3, {8})}},
        {35, {immune(Red, 3810, {6}), teeth(14, 3810, 2, {6}), plain(13, 4760, {8}), immune(Pink, 4760, {8}),
              teeth(14, 4760, 2, {8}), teeth(5, 4760, 2, {8}), teeth(5, 5960, 2, {8}), teeth(13, 5960, 2, {8})}},
        {36, {plain(11, 3810, {1, 1}), immune(Red, 3810, {1, 1}), teeth(13, 3810, 3, {1, 1}), plain(11, 4760, {8}),
              immune(Green, 4760, {8}), teeth(14, 4760, 3, {8}), teeth(14, 5960, 3, {8}), teeth(14, 5960, 3, {8})}},
        {37, {immune(Blue, 3810, {1, 1}), teeth(5, 4760, 3, {8}), immune(Yellow, 4760, {8}), plain(13, 4760, {8}),
              plain(7, 5960, {8}), immune(Green, 5960, {12}), teeth(13, 5960, 2, {8})}},
        {38, {plain(7, 3050, {4}), immune(Green, 3050, {4}), teeth(5, 3810, 2, {2, 1}), immune(Red, 4700, {8}),
              teeth(13, 3810, 3, {2, 1}), teeth(14, 4760, 2, {8}), immune(Pink, 4760, {8}), kSlime3}},
        {39, {kSlime3, teeth(5, 3810, 2, {2, 1}), kSlime4, kSlime4}},
        {40, {kBoss1}},
        {41, {teeth(13, 4760, 3, {8}), immune(Blue, 4760, {8}), kSlime3, teeth(5, 5960, 3, {12}),
              immune(Green, 9310, {12})}},
        {42, {teeth(5, 3810, 2, {4}), plain(13, 3810, {2, 1}), kSlime2, teeth(14, 4760, 3, {8}), plain(13, 4760, {8}),
              immune(Red, 4760, {8}), teeth(13, 4760, 3, {8}), kSlime2}},
        {43, {teeth(5, 3810, 3, {6, 1}), plain(7, 3810, {6, 1}), kSlime2, immune(Blue, 4760, {8}),
              teeth(14, 4760, 2, {8}), plain(11, 5960, {12}), immune(Red, 5960, {12}), kSlime2}},
        {44, {kSlime2, kSlime3, kSlime4}},
        {45, {kSlime2, teeth(5, 4760, 2, {8}), plain(7, 4760, {8}), teeth(13, 5960, 2, {12}), plain(13, 5960, {12}),
              immune(Green, 5960, {12}), teeth(5, 5960, 2, {12})}},
        {46, {plain(13, 3810, {6, 1}), immune(Green, 4760, {9, 1}), teeth(13, 4760, 3, {9, 1}),
              teeth(5, 4760, 2, {9, 1}), kSlime3, teeth(14, 5960, 3, {12}), immune(Red, 5960, {12})}},
        {47, {teeth(13, 5960, 2, {12}), kSlime2, immune(Red, 7450, {12}), kSlime4}},
        {48, {immune(Yellow, 4760, {9, 1}), plain(13, 4760, {9, 1}), teeth(14, 5960, 2, {12}), immune(Blue, 5960, {12}),
              teeth(14, 5960, 2, {12}), teeth(14, 5960, 3, {12}), teeth(13, 7450, 2, {12}), teeth(14, 7450, 3, {12})}},
        {49, {teeth(5, 4760, 2, {9, 1}), teeth(14, 4760, 3, {10, 1}), teeth(14, 5960, 3, {12}), plain(13, 5960, {12}),
              immune(Blue, 5960, {12}), teeth(5, 7450, 2, {12}), kSlime3}},
        {50, {kBoss2}},
        {51, {immune(Pink, 5960, {12}), immune(Green, 7450, {12}), kSlime4, teeth(13, 5960, 2, {12})}},
        {52, {teeth(13, 5960, 2, {12}), teeth(5, 5960, 2, {12}), immune(Blue, 5960, {12}), teeth(5, 7450, 2, {12}),
              immune(Green, 7450, {12}), teeth(5, 7450, 2, {12}), teeth(13, 9310, 2, {4, 3})}},
        {53, {teeth(14, 9310, 2, {4, 3}), immune(Red, 11640, {29, 2}), kThickSlime5}},
        {54, {teeth(5, 3810, 2, {6}), immune(Yellow, 5960, {12}), plain(7, 5960, {12}), plain(11, 5960, {3, 2}),
              immune(Green, 7450, {12}), teeth(5, 7450, 2, {12}), immune(Pink, 7450, {12}), teeth(14, 9310, 2, {4, 3})}},
        {55, {teeth(5, 5960, 2, {3, 2}), teeth(5, 5960, 2, {3, 2}), immune(Green, 7450, {12}), kBoss3}},
        {56, {teeth(5, 4760, 2, {10, 1}), kSlime3, teeth(5, 7450, 2, {12}), kSlime4}},
        {57, {plain(11, 7450, {12}), kSlime4, kSlime3, kSlime4}},
        {58, {immune(Pink, 4760, {10, 1}), plain(7, 4760, {10, 1}), plain(11, 5960, {3, 2}), teeth(5, 5960, 2, {3, 2}),
              kSlime4, immune(Red, 5960, {3, 2}), teeth(5, 7450, 2, {12}), teeth(13, 7450, 2, {12})}},
        {59, {kSlime1, kSlime2, kSlime3, kSlime4}},
        {60, {kSlime3, kBoss4}},
        {61, {immune(Red, 5960, {16, 1}), plain(7, 5960, {16, 1}), teeth(5, 7450, 2, {4, 2}),
              immune(Green, 7450, {4, 2}), teeth(14, 9310, 2, {4, 3}), teeth(5, 9310, 2, {4, 3}),
              teeth(5, 9310, 2, {4, 3})}},
        {62, {teeth(14, 3810, 2, {8}), immune(Green, 5960, {16, 1}), teeth(14, 5960, 2, {16, 1}),
              teeth(5, 7450, 1, {4, 2}), immune(Blue, 7450, {4, 2}), teeth(13, 7450, 2, {4, 2}),
              teeth(13, 9310, 1, {4, 3}), teeth(13, 9310, 1, {4, 3})}},
        {63, {teeth(13, 5960, 2, {16, 1}), teeth(5, 5960, 2, {11, 2}), immune(Yellow, 5960, {11, 2}),
              teeth(14, 7450, 2, {4, 2}), teeth(14, 7450, 1, {14, 1}), immune(Green, 7450, {14, 1}), kThickSlime5}},
        {64, {teeth(14, 5960, 1, {11, 2}), teeth(14, 5960, 1, {11, 2}), teeth(5, 5960, 2, {11, 2}),
              immune(Green, 7450, {14, 1}), teeth(5, 7450, 2, {0, 12}), teeth(14, 7450, 2, {14, 1}),
              immune(Yellow, 9310, {24, 1}), kThickSlime5}},
        {65, {teeth(5, 5960, 1, {16, 2}), teeth(5, 7450, 2, {14, 1}), teeth(14, 9310, 1, {29, 1}),
              teeth(14, 9310, 2, {24, 1}), immune(Red, 7450, {14, 2}), teeth(14, 7450, 2, {14, 1}),
              teeth(5, 14550, 2, {35, 4}), kThickSlime5}},
        {66, {immune(Blue, 9310, {24, 1}), teeth(5, 9310, 2, {24, 1}), teeth(14, 5960, 2, {16, 2}), kSlime5}},
        {67, {teeth(13, 5960, 1, {16, 2}), immune(Red, 7450, {14, 2}), teeth(14, 7450, 2, {14, 2}),
              teeth(5, 7450, 2, {14, 2}), teeth(13, 9310, 2, {24, 1}), teeth(5, 9310, 1, {24, 1}), kSlime4}},
        {68, {teeth(5, 5960, 1, {16, 2}), teeth(13, 7450, 2, {14, 2}), immune(Blue, 7450, {24, 1}),
              teeth(5, 7450, 2, {14, 2}), teeth(5, 9310, 2, {29, 1}), immune(Yellow, 9310, {24, 1}),
              teeth(13, 9310, 2, {29, 1}), kSlime4}},
        {69, {teeth(5, 5960, 1, {16, 2}), teeth(5, 7450, 2, {24, 1}), teeth(5, 9310, 1, {29, 1}),
              immune(Red, 9310, {29, 1}), teeth(14, 9310, 2, {29, 1}), immune(Blue, 7450, {24, 1})}},
        {70, {teeth(13, 5960, 1, {18, 2}), immune(Red, 7450, {24, 1}), teeth(5, 7450, 1, {24, 1}),
              teeth(5, 7450, 2, {24, 1}), immune(Yellow, 9310, {29, 1}), kBoss3}},
        {71, {immune(Green, 9310, {17, 3}), teeth(5, 9310, 2, {17, 3}), immune(Red, 11640, {29, 2})}},
        {72, {teeth(13, 5960, 1, {18, 2}), immune(Blue, 5960, {18, 2}), teeth(5, 7450, 2, {19, 2}),
              immune(Red, 7450, {19, 2}), teeth(13, 7450, 2, {19, 2}), teeth(5, 9310, 2, {17, 3}), kThinSlime5}},
        {73, {teeth(5, 7450, 2, {19, 2}).immuneTo(Blue), teeth(5, 9310, 2, {17, 3}), immune(Yellow, 9310, {17, 3}),
              teeth(13, 9310, 1, {29, 2}), immune(Pink, 9310, {17, 3}), teeth(5, 9310, 2, {17, 3}),
              teeth(5, 11640, 2, {29, 2})}},
        {74, {immune(Pink, 5960, {18, 2}), teeth(5, 5960, 1, {18, 2}), teeth(5, 7450, 2, {24, 3}),
              immune(Red, 7450, {19, 2}), teeth(5, 7450, 2, {19, 2}), immune(Yellow, 9310, {29, 2}),
              teeth(14, 9310, 2, {29, 2}), kSlime5}},
        {75, {teeth(5, 9310, 2, {29, 2}), immune(Pink, 9310, {29, 2}), teeth(13, 11640, 1, {29, 2}),
              teeth(13, 11640, 2, {35, 4})}},
        {76, {teeth(5, 4760, 1, {10, 1}), teeth(13, 7450, 1, {24, 3}), immune(Red, 7450, {24, 3}),
              teeth(13, 9310, 2, {29, 2}), teeth(13, 9310, 2, {23, 4}), immune(Blue, 9310, {23, 4}),
              teeth(5, 9310, 2, {23, 4}), immune(Yellow, 9310, {29, 2})}},
        {77, {teeth(13, 9310, 2, {23, 4}).immuneTo(Pink), teeth(14, 9310, 2, {23, 4}), teeth(13, 9310, 1, {23, 4}),
              immune(Red, 9310, {23, 4}), teeth(13, 9310, 1, {24, 4}), teeth(5, 11640, 2, {35, 4}),
              immune(Yellow, 11640, {35, 4})}},
        {78, {teeth(13, 7450, 1, {24, 3}), kThickSlime5, teeth(5, 9310, 2, {24, 4}), teeth(13, 9310, 2, {24, 4}),
              immune(Green, 9310, {24, 4}), teeth(5, 9310, 1, {24, 4}), teeth(13, 9310, 2, {24, 4}),
              immune(Blue, 11640, {35, 4})}},
        {79, {immune(Blue, 9310, {24, 4}), teeth(5, 11640, 2, {35, 7}), teeth(5, 11640, 2, {35, 7})}},
        {80, {teeth(13, 9310, 1, {29, 5}), kThickSlime5, teeth(13, 9310, 1, {29, 5}), kBoss4}},
        {81, {teeth(13, 7450, 1, {24, 3}).immuneTo(Red), teeth(13, 7450, 2, {24, 3}), immune(Green, 9310, {29, 5}),
              teeth(13, 9310, 2, {29, 5}), teeth(14, 9310, 2, {29, 5}), teeth(5, 9310, 1, {29, 5}),
              teeth(5, 9310, 2, {29, 5}), immune(Yellow, 11640, {35, 7})}},
    };
    // clang-format on
    return levels;
}

// The levels beyond the map only have a number of stand-in monsters without pictures.
constexpr int kFirstLateLevel = 82;
// clang-format off
constexpr int kLateCounts[] = {
    6, 6, 7, 8, 7, 1, 0, 4, 3, 7, 5, 6, 0, 7, 0, 6, 4, 0, 4, 5, 8, 6, 0, 3, 7, 2, 8, 7, 0, 7, 6, 6, 0, 6, 7, 8, 8, 0,
};
// clang-format on

std::string awardFields(Roses award) {
    // The award takes two fields, a type digit and a value. Both kinds together give type 6, so
    // {40, 4} becomes "6-40C4G". This test must come first, since the next one would also match
    // and drop the xiancao.
    if (award.xiancao > 0 && award.xianguo > 0)
        return fmt::format("6-{}C{}G", award.xiancao, award.xianguo);
    // Only xianguo is left here: {0, 12}, which level 64 uses, becomes "4-12".
    if (award.xianguo > 0)
        return fmt::format("4-{}", award.xianguo);
    // Xiancao alone gives type 3, so {5} becomes "3-5". No award still fills both fields with
    // "0-0", which keeps the picture after it in the same place.
    return award.xiancao > 0 ? fmt::format("3-{}", award.xiancao) : "0-0";
}

// The fifth monster of level 10, teeth(14, 2440, 3, {1}), becomes "5-2440-1-3-1-0-3-1-14". The
// award puts in a dash of its own, so eight placeholders make nine fields.
std::string mapLevelList(const std::vector<Monster>& monsters) {
    std::vector<std::string> items;
    // The number in front is the list size plus one, read before the item is added, so monsters
    // are numbered from 1 in the order of the table.
    for (const Monster& monster : monsters)
        items.push_back(fmt::format("{}-{}-{}-{}-{}-{}-{}-{}", items.size() + 1, monster.life, int{monster.kind},
                                    monster.skillFreq, monster.obstacleLife, int{monster.immunity},
                                    awardFields(monster.award), monster.picture));
    return joinList(items);
}

std::string lateLevelList(int level) {
    // The last level has one fixed monster and must be dealt with before the loop, as kLateCounts
    // holds 38 counts and ends with level 119. Its award has the form that awardFields() gives for
    // {150, 15}.
    if (level == kTableLevelCount)
        return "1-38500-3-3-1-0-6-150C15G";
    std::vector<std::string> items;
    // The count for level 82 is entry 0. Level 90 is entry 8 with a count of 3, which gives
    // "1-4500-0-0-0-0-1-1", "2-4500-0-0-0-0-0-0" and "3-4500-0-0-0-0-0-0". A count of 0, as for
    // level 88, skips the loop and leaves no items. A higher kTableLevelCount needs more counts,
    // or the index runs past the end.
    for (int place = 1; place <= kLateCounts[level - kFirstLateLevel]; ++place) {
        // Level 87 has a single monster, and it is a tough one. Levels 93 and 97 have six each, so
        // there the tough one is the last to come.
        const bool isTough = level == 87 || (place == 6 && (level == 93 || level == 97));
        const char* award = place == 1 ? "1-1" : "0-0"; // The first one leaves a bomb.
        items.push_back(fmt::format("{}-{}-0-0-0-0-{}", place, isTough ? 14500 : 4500, award));
    }
    return joinList(items);
}

} // namespace

std::string monsterList(int level) {
    // Both ends of the range are checked, because lateLevelList() uses the level as an index
    // without a check of its own.
    if (level >= kFirstLateLevel && level <= kTableLevelCount)
        return lateLevelList(level);
    const auto found = mapLevels().find(level);
    // The table starts at level 3, so levels 1 and 2 give an empty text, and so does a level above
    // kTableLevelCount. find() is used and not at(), which would throw for them.
    return found == mapLevels().end() ? std::string() : mapLevelList(found->second);
}

} // namespace vork::defaults
