#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "board/SpriteType.h"
#include "roles/Role.h"

namespace vork {

/// The shape that a skill piece clears. `Area` turns its neighbours to its colour; `San` is the fan.
enum class SkillType { Column = 0, Row = 1, Area = 2, San = 3 };

/// The shape as the offers number it.
enum class SkillEffectType { None = 0, Column = 101, Row = 102, Area = 103, San = 104 };

/// Which stored value of a skill to write.
enum class RoleDataKey { Degree = 100, Power = 101 };

inline constexpr int kMaxDegree = 20;
inline constexpr int kMaxGrade = 5;

/// 1 below degree 5, then one more for every five degrees.
constexpr int gradeOfDegree(int degree) {
    return degree < 5 ? 1 : degree >= kMaxDegree ? kMaxGrade : degree / 5 + 1;
}

/// The names of one skill shape.
struct SkillShape {
    SkillType type;
    SkillEffectType effect;
    std::string_view text;      ///< "heng_xiao"
    std::string_view pieceWord; ///< In the pictures of its pieces: "heng".
    ChineseKey name;
    ChineseKey description; ///< A pattern: the reach, and for `Area` also the colour's name.
};

const SkillShape& shapeOf(SkillType type);

/// "one", "two" or "three".
std::string_view slotWord(SkillNo no);

/// One of the fifteen skills, with its keys, texts and pictures.
struct Skill {
    RoleColorType color;
    SkillNo no;
    SkillType type;
    ChineseKey name;
    ChineseKey description;
    SpriteType piece; ///< What the hero drops on the board.

    const Role& role() const { return roleOf(color); }
    const SkillShape& shape() const { return shapeOf(type); }

    UserDataKey activeKey() const;
    UserDataKey degreeKey() const;
    UserDataKey powerKey() const;

    std::string_view slotWord() const;
    /// The lit portrait of a grade from 1 to 5: "purple_two_degree3_ok.png".
    std::string gradePicture(int grade) const;
    /// The dark one: "purple_two_degree3_no.png".
    std::string lockedPicture(int grade) const;
    /// Its board piece at rest: "pink_shan_normal.png".
    std::string icon() const;
    /// "sha_skill_two.png"
    std::string picName() const;
    /// In analytics reports: "Purple_Two".
    std::string reportName() const;
};

/// By colour, then by slot.
const std::array<Skill, 15>& allSkills();

/// Null for anything but the five roles and slots 1 to 3.
const Skill* findSkill(RoleColorType color, SkillNo no);
const Skill* findSkill(RoleType type, SkillNo no);

/// For a valid colour. Any slot but one and two means skill three.
const Skill& skillOf(RoleColorType color, SkillNo no);

/// The skill that each role takes into a level. A role without an entry takes skill three.
using SkillChoice = std::map<RoleColorType, SkillNo>;

/// A chosen skill with its numbers at the moment of choosing.
struct RoleSkillInfo {
    SkillNo skillNo = SkillNo::None; ///< `None` until a choice has been recorded.
    SkillType type = SkillType::San;
    int degree = 0;
    int power = 0;     ///< Of each cleared piece of the hero's colour.
    int yingPower = 0; ///< Of a cleared skill piece; area skills have none.
    int cd = 0;        ///< The charge that the hero gathers before dropping a skill piece.
    int distance = 0;  ///< The reach of the skill piece.
    std::string name;
    std::string picName;

    bool operator==(const RoleSkillInfo&) const = default;
};

/// What the next degree costs.
struct UpgradePrice {
    int xiancao = 0;
    int xianguo = 0;

    bool operator==(const UpgradePrice&) const = default;
};

/// How a price is paid: roses from the player's stock, and diamonds (`zuan`) for those that are missing.
struct UpgradeNeed {
    int xiancao = 0;
    int xianguo = 0;
    int zuan = 0;

    bool operator==(const UpgradeNeed&) const = default;
};

} // namespace vork
