#pragma once

#include <array>
#include <string_view>

#include "data/ChineseKey.h"
#include "data/UserDataKey.h"

namespace vork {

/// A role by its colour.
enum class RoleColorType { Green = 100, Yellow = 101, Blue = 102, Purple = 103, Red = 104 };

/// The same five roles as an index. Green and yellow swap places.
enum class RoleType { Yellow = 0, Green = 1, Blue = 2, Purple = 3, Red = 4 };

/// A role's skill slot. `Four` is the role hub's last card, which has no skill behind it.
enum class SkillNo { None = 0, One = 1, Two = 2, Three = 3, Four = 4 };

inline constexpr std::array kSkillNos = {SkillNo::One, SkillNo::Two, SkillNo::Three};

constexpr bool isSkill(SkillNo no) {
    return no >= SkillNo::One && no <= SkillNo::Three;
}

/// Every name that one of the five roles goes by.
struct Role {
    RoleColorType color;
    RoleType type;
    std::string_view word;          ///< In text keys and on the role screens: "purple".
    std::string_view pieceWord;     ///< On the board and in a level: "pink".
    std::string_view picturePrefix; ///< Of its "<prefix>_skill_<slot>.png" pictures.
    ChineseKey colorName;
    UserDataKey ownedKey;
    UserDataKey historyKey; ///< The skill last taken into a level.
};

/// In the order of `RoleColorType`.
inline constexpr std::array<Role, 5> kRoles = {{
    {RoleColorType::Green, RoleType::Green, "green", "green", "sun", ChineseKey::Green, UserDataKey::RoleOne,
     UserDataKey::HistoryGreenRoleSkill},
    {RoleColorType::Yellow, RoleType::Yellow, "yellow", "yellow", "tang", ChineseKey::Yellow, UserDataKey::RoleTwo,
     UserDataKey::HistoryYellowRoleSkill},
    {RoleColorType::Blue, RoleType::Blue, "blue", "blue", "zhu", ChineseKey::Blue, UserDataKey::RoleThree,
     UserDataKey::HistoryBlueRoleSkill},
    {RoleColorType::Purple, RoleType::Purple, "purple", "pink", "sha", ChineseKey::Purple, UserDataKey::RoleFour,
     UserDataKey::HistoryPurpleRoleSkill},
    {RoleColorType::Red, RoleType::Red, "red", "red", "long", ChineseKey::Red, UserDataKey::RoleFive,
     UserDataKey::HistoryRedRoleSkill},
}};

/// Null when the argument names no role.
const Role* findRole(RoleColorType color);
const Role* findRole(RoleType type);
/// By either colour word.
const Role* findRole(std::string_view word);

/// For a colour or type that is known to be valid; anything else is reported and gives the first role.
const Role& roleOf(RoleColorType color);
const Role& roleOf(RoleType type);

} // namespace vork
