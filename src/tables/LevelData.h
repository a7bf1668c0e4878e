#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/SpriteType.h"

namespace vork {

/// The levels that the built-in tables define.
inline constexpr int kTableLevelCount = 120;

/// What a goal counts. Apart from `None` and `Monster`, the value is the `SpriteType` of the thing.
enum class GoalType {
    None = -1,
    Red = 0,
    Green = 4,
    Blue = 8,
    Pink = 12,
    Yellow = 16,
    Diamond = 20,
    Bomb = 21,
    Fence = 23,
    Monster = 43,
};

struct LevelGoal {
    GoalType type = GoalType::None;
    int num = 0;

    bool operator==(const LevelGoal&) const = default;
};

/// What a beaten monster leaves. Apart from `None` and `BothRoses`, the value is the `SpriteType` of the pick-up.
enum class MonsterAward { None = -1, Diamond = 20, Bomb = 21, Key = 97, Xiancao = 98, Xianguo = 99, BothRoses = 100 };

/// One monster of a level.
struct LevelMonster {
    int guaiId = 0; ///< Its place in the line, from 1.
    int life = 0;
    std::optional<SpriteType> skillPiece; ///< What its skill puts on the board (`gtype`), if it has a skill.
    bool isCover = false;                 ///< False for slime.
    int skillFreq = 0;                    ///< Where its skill countdown starts.
    int zhangaiLife = 0;                  ///< The life of what it puts on the board.
    std::optional<SpriteType> mianyi;     ///< The plain piece of the colour that it is immune to.
    MonsterAward awardType = MonsterAward::None;
    int awardNum = 0;  ///< For `BothRoses`, the xiancao.
    int awardNum2 = 0; ///< For `BothRoses`, the xianguo.
    int imgId = 0;     ///< 0 when the level names no picture.

    bool operator==(const LevelMonster&) const = default;
};

enum class LevelDataKey { Name = 0, Step = 1, Power = 2 };

/// A level's name, step limit and energy cost.
struct LevelNormalInfo {
    std::string name;
    int step = 0;
    int power = 0;
};

/// The shares of the five colours in the refill, in per cent, and the level's diamond and key values.
struct LevelPropFreq {
    int red = 0;
    int yellow = 0;
    int blue = 0;
    int pink = 0;
    int green = 0;
    int zuan = 0;
    int key = 0;

    bool operator==(const LevelPropFreq&) const = default;
};

/// The keys of a level in the level table: "level_normal3", "level_goals3", "level_guai3".
std::string levelNormalKey(int level);
std::string levelGoalsKey(int level);
std::string levelGuaiKey(int level);
/// The keys of a level in the win and fail counts: "Level_Win_3", "Level_Fail_3".
std::string levelWinKey(int level);
std::string levelFailKey(int level);

/// "15,1": steps and energy cost. The name stays empty.
LevelNormalInfo parseStepEntry(std::string_view entry);
/// "2-G,12-Y": a count and a goal code for each goal.
std::vector<LevelGoal> parseGoals(std::string_view entry);
/// "1-3810-0-0-0-0-6-6C1G-11,...": number, life, kind, skill frequency, obstacle life, immunity, award, amount,
/// picture.
std::vector<LevelMonster> parseMonsters(std::string_view entry);
/// "5,5,5,5,80,0,0": the members of `LevelPropFreq` in order.
LevelPropFreq parsePropFreq(std::string_view entry);

} // namespace vork
