#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ChineseKey.h"
#include "data/StringMap.h"
#include "data/UserData.h"
#include "data/UserDataKey.h"
#include "engine/base/Singleton.h"
#include "engine/base/Value.h"
#include "roles/Skill.h"
#include "roles/SkillTables.h"
#include "tables/LevelData.h"

namespace vork {

/// The game's one data model: the player's values, the display texts, the level and skill tables and the economy.
/// Changing a player value never saves it; callers commit the user document at their own moments.
class GameDataManager : public Singleton<GameDataManager> {
public:
    // The player's values

    void setUserOrginData(StringMap document) { user.replace(std::move(document)); }
    StringMap getUserOrginData() const { return user.document(); }

    /// The stored text, or the key's fall-back while that is empty.
    std::string getUserData(UserDataKey key) { return user.read(key); }
    int number(UserDataKey key) { return toInt(getUserData(key)); }
    /// Whether the value reads as exactly 1.
    bool flag(UserDataKey key) { return number(key) == 1; }

    /// Energy is never stored above its maximum, and the two lists cannot be set.
    void updateUserData(UserDataKey key, const std::string& text) { user.set(key, text); }
    void setNumber(UserDataKey key, int value) { updateUserData(key, std::to_string(value)); }
    void setFlag(UserDataKey key, bool on) { setNumber(key, on ? 1 : 0); }

    /// Changes a counter, or appends to `KeyLevel` or `GameSwitch`. Other keys are ignored.
    void updateUserData(OperateType operation, UserDataKey key, int amount) { user.change(operation, key, amount); }
    void add(UserDataKey key, int amount) { updateUserData(OperateType::Add, key, amount); }
    void subtract(UserDataKey key, int amount) { updateUserData(OperateType::Subtract, key, amount); }

    /// Called when the reached level has risen. The player has no rank of their own, so nothing changes.
    void updateUserDegree() {}

    // Display texts; a missing one is empty. Patterns are filled with `formatText`.

    void setChineseMap(StringMap table) { chineseMap = std::move(table); }
    void setChineseLevelNameMap(StringMap table) { chineseLevelNameMap = std::move(table); }
    std::string getChineseWord(ChineseKey key) const { return textOf(chineseMap, std::string(textKeyOf(key))); }
    std::string getChineseTip(int tip) const { return textOf(chineseMap, tipKey(tip)); }
    std::string queryLevelName(int level) const { return textOf(chineseLevelNameMap, levelKey(level)); }

    // Days (data/NewDay.cpp) and the limited-time sale (data/LimitSale.cpp)

    /// Applies the host's answer to the new-day check: login streak, energy, daily flags and the VIP gift.
    void checkUpdateNewDayInfo(const StringMap& answer);
    /// Whether VIP is on and within its 31 days; switches it off when it has lapsed.
    bool checkPlayerVip();
    /// Starts, keeps or ends the day's sale, by the host's clock.
    void dealLimitSale();
    int getCurrentLimitFreq();
    void updateCurrentLimitFreq();

    // Prices (data/Economy.cpp)

    /// The diamonds that make up for `count` missing roses.
    static int transformXianCaoToDiamond(int count);
    static int transformXianGuoToDiamond(int count);
    /// One price band's share of that.
    static int chargeDiamondToXianCao(int count, int first, int last, double rate);
    static int chargeDiamondToXianGuo(int count, int first, int last, double rate);
    /// The diamonds that a set of keys costs at a reached level; 0 outside levels 5 to 120.
    static int getTheNumOfDiamondToKey(int level);

    void updatePayGoodsMap(StringMap amounts, StringMap prices);
    /// The text stored for a goods id, or the number 0.
    Value queryPayGoodsNum(const Value& id) const;
    Value queryPayGoodsPrice(const Value& id) const;

    // Levels (tables/CurrentLevel.cpp)

    void setLevelOrginData(StringMap table) { levelOrginData = std::move(table); }
    StringMap getLevelOrginData() const { return levelOrginData; }
    void setPropFreqOrginData(StringMap table) { propFreqOrginData = std::move(table); }
    StringMap getPropFreqOrginData() const { return propFreqOrginData; }
    void setLevelStatData(StringMap table) { levelStatData = std::move(table); }
    StringMap getLevelStatData() const { return levelStatData; }

    /// Reads the records of the session's current level and clears what the last level collected.
    void beginGame();
    void parseCurrentLevelGoals(int level);
    void parseLevelNormal(int level);
    void parseCurrentLevelGuais(int level);
    void parseLevelPropFreq(int level);
    /// Forgets the goals, monsters and normal info, unless it was last called for the same level.
    void initLevelInfo(int level);

    std::vector<LevelGoal> getLevelGoalMap() const { return levelGoalList; }
    std::vector<LevelMonster> getLevelEnemyMap() const { return levelEnemyList; }
    LevelPropFreq queryLevelPropFreqData() const { return levelPropFreqData; }
    std::string getLevelNormalInfo(LevelDataKey key) const;
    int levelStepLimit() const { return levelNormalInfo.step; }
    int levelEnergyCost() const { return levelNormalInfo.power; }

    /// The host's new step limits for levels 1, 2, 3...; an item below 1 leaves its level alone. Saves the level table.
    void updateGameStep(std::string_view steps);
    void updateLevelNormal(int level, int step);

    // Wins and failures (tables/LevelCounts.cpp); each change is saved and reported at once.

    void setLevelWinCountMap(StringMap counts) { levelWinCountMap = std::move(counts); }
    StringMap getLevelWinCountMap() const { return levelWinCountMap; }
    void updateLevelWinCount(int level, int amount);
    void updateLevelFailCount(int level, int amount);
    /// Whether the level has never been won.
    bool checkFirstPlayTheLevel(int level) const;

    // Difficulty lists (tables/Difficulty.cpp): element N - 1 belongs to level N. Other levels are not updated.

    std::vector<int> queryTheLevelDiffWeight();
    std::vector<int> queryTheLevelDiffDown();
    std::vector<int> queryTheLevelDiffStandard();
    std::vector<int> queryTheLevelDiffSkill();
    std::vector<int> queryTheLevelDiffBullet();
    void updateTheLevelDiffWeight(int level, int value);
    void updateTheLevelDiffSkill(int level, int value);
    void updateTheLevelDiffBullet(int level, int value);

    // Skill numbers by degree (roles/SkillNumbers.cpp); 0 where there is no such skill or degree.

    void setSkillOrginData(StringMap document);
    StringMap getSkillOrginData() const { return skillOrginData; }
    void parseSkillModeInfo();
    static SkillType getSkillType(std::string_view shapeText);

    int querySkillPower(RoleType role, SkillNo no, int degree) const;
    int querySkillCdTime(RoleType role, SkillNo no, int degree) const;
    int querySkillDistance(RoleType role, SkillNo no, int degree) const;
    /// At the skill's stored degree.
    int queryYingSkillPower(RoleType role, SkillNo no);
    /// Any slot but one and two means skill three.
    int queryRoleSkillPower(RoleColorType color, SkillNo no, int degree) const;

    /// Records the skills of the coming game with their present numbers.
    void updateCurrentGameSkillInfo(const SkillChoice& choice);
    /// The skills last taken into a level.
    SkillChoice historySkillChoice();
    /// Nothing for a role that the player does not own.
    std::optional<RoleSkillInfo> getCurrentRoleSkillInfoByColor(RoleColorType color) const;
    std::optional<RoleSkillInfo> getCurrentRoleSkillInfo(RoleType role) const;

    // Upgrades (roles/Upgrades.cpp)

    /// The price of going from `degree` to the next.
    UpgradePrice queryUpGradeCondition(SkillNo no, int degree) const;
    UpgradeNeed queryUpGradeUserNeed(SkillNo no, int degree);
    /// Whether the given stock and the player's diamonds cover a price.
    bool checkWhetherCanUpdate(UpgradePrice price, int xiancao, int xianguo);
    bool isTheRoleCanUpGrade(RoleColorType color, SkillNo no);
    /// How many skills could be upgraded now, each judged against the whole purse.
    int queryTheUpGradeSkillNumByRole(RoleType role);
    int haveRoleCanUpgrade();

    // Owned roles and skills (roles/Progression.cpp)

    bool haveTheRoleSkillActive(RoleColorType color, SkillNo no);
    /// Active skills of one role, owned or not.
    int queryTheRoleSkillNum(RoleColorType color);
    /// Active skills of all owned roles.
    int queryTheNumOfSkills();
    bool checkHasEnoughSkill(int count);
    /// Whether the owned roles have `count` slots, active or not, of at least that degree.
    bool checkHasEnoughDegreeSkill(int count, int degree);
    /// The roles that lack a skill, in colour order: by colour word, and by colour.
    std::vector<std::string> queryTheRoleUnAchieve(SkillNo no);
    std::vector<RoleColorType> queryRoleUnAchieveByLevel(SkillNo no);

    /// Gives the role and the skill; a slot outside 1 to 3 gives the role alone.
    void unLockRoleSkill(RoleColorType color, SkillNo no);
    /// Empty for a slot outside 1 to 3.
    static std::string getRoleIconImg(RoleColorType color, SkillNo no, int degree);

    // For these, any slot but one and two means skill three.

    void unLockRoleByColor(RoleColorType color, SkillNo no);
    void updateUserDataByColor(RoleColorType color, SkillNo no, RoleDataKey key, int value);
    int queryTheRoleDegree(RoleColorType color, SkillNo no);
    /// The grade of the stored degree.
    int queryTheRolePinDegree(RoleColorType color, SkillNo no);
    static SkillEffectType queryTheRoleSkillEffectType(RoleColorType color, SkillNo no);

private:
    UserData user;
    StringMap chineseMap;
    StringMap chineseLevelNameMap;

    StringMap skillOrginData;
    SkillTables skillTables;
    std::map<RoleColorType, RoleSkillInfo> currentGameSkillInfo;

    StringMap levelOrginData;
    StringMap propFreqOrginData;
    StringMap levelStatData;
    StringMap levelWinCountMap;

    int loadedLevel = 0;
    LevelNormalInfo levelNormalInfo;
    std::vector<LevelGoal> levelGoalList;
    std::vector<LevelMonster> levelEnemyList;
    LevelPropFreq levelPropFreqData;

    std::vector<int> limitFreqList;
    StringMap payGoodsNumMap;
    StringMap payGoodsPriceMap;
};

} // namespace vork
