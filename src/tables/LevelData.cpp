/*
 * Turns the text entries of the level tables into structs and builds the keys under which a
 * level's entries are found. An entry is split at commas into items, and goals and monsters are
 * split again at dashes. Short lists are padded before they are indexed, and unknown codes fall
 * back to a "nothing" value, so the parsers return a result without reporting an error.
 */
#include "tables/LevelData.h"

#include <array>

#include "data/StringMap.h"

namespace vork {
namespace {

struct GoalCode {
    std::string_view code;
    GoalType type;
};

// The letters are not the initials of the English colours: "Y" is green and "H" is yellow. Codes
// are compared whole, so "Z" does not match "ZH".
constexpr GoalCode kGoalCodes[] = {
    {"P", GoalType::Red},   {"Y", GoalType::Green},  {"D", GoalType::Blue},
    {"MG", GoalType::Pink}, {"H", GoalType::Yellow}, {"Z", GoalType::Diamond},
    {"ZH", GoalType::Bomb}, {"K", GoalType::Fence},  {"G", GoalType::Monster},
};

// The three coded fields of a monster, each indexed by its digit.
using Piece = std::optional<SpriteType>;
// The position in these three arrays is the digit in the level text. Moving an entry would change
// the meaning of existing levels, and entry 0 has to remain the "nothing" value because decode
// falls back to it.
constexpr std::array<Piece, 4> kSkillPieces = {std::nullopt, SpriteType::Teeth, SpriteType::Slime, SpriteType::Egg};
constexpr std::array<Piece, 6> kImmunities = {std::nullopt,     SpriteType::Red,  SpriteType::Green,
                                              SpriteType::Blue, SpriteType::Pink, SpriteType::Yellow};
constexpr std::array kAwards = {MonsterAward::None,     MonsterAward::Bomb,    MonsterAward::Key,
                                MonsterAward::Xiancao,  MonsterAward::Xianguo, MonsterAward::Diamond,
                                MonsterAward::BothRoses};

/// A digit outside its table means the same as 0: nothing.
template <class T, std::size_t Size>
T decode(const std::array<T, Size>& table, const std::string& digit) {
    // A negative number turns into a huge index here and so also ends at entry 0.
    const auto index = static_cast<std::size_t>(toInt(digit));
    return table[index < Size ? index : 0];
}

LevelMonster parseMonster(std::vector<std::string> fields) {
    enum Field { Id, Life, Kind, SkillFreq, ObstacleLife, Immunity, Award, Amount, Picture, FieldCount };
    // Missing fields become empty strings and surplus ones are dropped, so each index below is
    // valid.
    fields.resize(FieldCount);
    LevelMonster monster;
    monster.guaiId = toInt(fields[Id]);
    monster.life = toInt(fields[Life]);
    monster.skillPiece = decode(kSkillPieces, fields[Kind]);
    // A monster without a skill piece also gets true, since an empty optional differs from Slime.
    monster.isCover = monster.skillPiece != SpriteType::Slime;
    monster.skillFreq = toInt(fields[SkillFreq]);
    monster.zhangaiLife = toInt(fields[ObstacleLife]);
    monster.mianyi = decode(kImmunities, fields[Immunity]);
    monster.awardType = decode(kAwards, fields[Award]);
    monster.awardNum = toInt(fields[Amount]);
    // The amount holds two numbers here. "6C1G" gives 6 above and 1 from the part after the "C",
    // which relies on toInt reading just the leading digits.
    if (monster.awardType == MonsterAward::BothRoses) // "24C1G"
        monster.awardNum2 = toInt(splitPair(fields[Amount], 'C').second);
    monster.imgId = toInt(fields[Picture]);
    return monster;
}

/// The first `count` numbers of a list; those that it lacks are 0.
std::vector<int> leadingNumbers(std::string_view entry, std::size_t count) {
    std::vector<int> numbers = splitNumbers(entry);
    numbers.resize(count);
    return numbers;
}

} // namespace

std::string levelNormalKey(int level) {
    return "level_normal" + std::to_string(level);
}

std::string levelGoalsKey(int level) {
    return "level_goals" + std::to_string(level);
}

std::string levelGuaiKey(int level) {
    return "level_guai" + std::to_string(level);
}

// The win and fail keys name entries in the saved counts. With another prefix,
// checkFirstPlayTheLevel would no longer find earlier wins.
std::string levelWinKey(int level) {
    return "Level_Win_" + std::to_string(level);
}

std::string levelFailKey(int level) {
    return "Level_Fail_" + std::to_string(level);
}

LevelNormalInfo parseStepEntry(std::string_view entry) {
    // The padding to two numbers makes both indexes below valid, even for an empty entry.
    const std::vector<int> numbers = leadingNumbers(entry, 2);
    return {.step = numbers[0], .power = numbers[1]};
}

std::vector<LevelGoal> parseGoals(std::string_view entry) {
    std::vector<LevelGoal> goals;
    for (const std::string& item : splitList(entry)) {
        const auto [count, code] = splitPair(item, '-');
        // The goal is added before its code is looked up, so an unknown code keeps its place in
        // the list with type None. "2-G,12-Y" gives 2 monsters and 12 green.
        LevelGoal& goal = goals.emplace_back(GoalType::None, toInt(count));
        for (const GoalCode& known : kGoalCodes)
            if (known.code == code)
                goal.type = known.type;
    }
    return goals;
}

std::vector<LevelMonster> parseMonsters(std::string_view entry) {
    std::vector<LevelMonster> monsters;
    // "1-3810-0-0-0-0-6-6C1G-11" becomes monster 1 with life 3810, no skill piece, no immunity,
    // the award BothRoses with 6 and 1, and picture 11. An item without fields adds no monster.
    for (const std::string& item : splitList(entry))
        if (std::vector<std::string> fields = splitList(item, '-'); !fields.empty())
            monsters.push_back(parseMonster(std::move(fields)));
    return monsters;
}

LevelPropFreq parsePropFreq(std::string_view entry) {
    // The values are assigned by position, so the members of LevelPropFreq have to stay in the
    // order of the row. For level 63, "0,33,0,33,34,20,1" sets yellow to 33, pink to 33, green to
    // 34, zuan to 20 and key to 1.
    const std::vector<int> row = leadingNumbers(entry, 7);
    return {row[0], row[1], row[2], row[3], row[4], row[5], row[6]};
}

} // namespace vork
