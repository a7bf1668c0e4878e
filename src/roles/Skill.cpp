/*
 * Holds the constant tables of skill shapes and of the fifteen skills, and derives a skill's
 * storage keys and picture names from its entry. A lookup by role type first becomes one by
 * colour, then searches the table by colour and slot. The pointers and references handed out point
 * into these tables and stay valid for the whole run.
 */
#include "roles/Skill.h"

#include <cctype>
#include <fmt/core.h>

namespace vork {
namespace {

using Text = ChineseKey;
using Color = RoleColorType;
using enum SkillNo;
using enum SkillType;

// In the order of SkillType.
constexpr std::array<SkillShape, 4> kShapes = {{
    {Column, SkillEffectType::Column, "lie_xiao", "shu", Text::BoomShu, Text::BoomShuDesc},
    {Row, SkillEffectType::Row, "heng_xiao", "heng", Text::BoomHeng, Text::BoomHengDesc},
    {Area, SkillEffectType::Area, "zhuan_xiao", "around", Text::BoomChange, Text::BoomChangeDesc},
    {San, SkillEffectType::San, "san_xiao", "shan", Text::BoomSan, Text::BoomSanDesc},
}};

// Needs an entry for each of the five colours with each of the slots one to three, since `skillOf`
// dereferences its lookup without a null check.
constexpr std::array<Skill, 15> kSkills = {{
    {Color::Green, One, Row, Text::GreenOneName, Text::GreenOneDesc, SpriteType::GreenHeng},
    {Color::Green, Two, Area, Text::GreenTwoName, Text::GreenTwoDesc, SpriteType::GreenAround},
    {Color::Green, Three, San, Text::GreenThreeName, Text::GreenThreeDesc, SpriteType::GreenShan},
    {Color::Yellow, One, Area, Text::YellowOneName, Text::YellowOneDesc, SpriteType::YellowAround},
    {Color::Yellow, Two, Row, Text::YellowTwoName, Text::YellowTwoDesc, SpriteType::YellowHeng},
    {Color::Yellow, Three, Column, Text::YellowThreeName, Text::YellowThreeDesc, SpriteType::YellowShu},
    {Color::Blue, One, Column, Text::BlueOneName, Text::BlueOneDesc, SpriteType::BlueShu},
    {Color::Blue, Two, Area, Text::BlueTwoName, Text::BlueTwoDesc, SpriteType::BlueAround},
    {Color::Blue, Three, Row, Text::BlueThreeName, Text::BlueThreeDesc, SpriteType::BlueHeng},
    {Color::Purple, One, Area, Text::PurpleOneName, Text::PurpleOneDesc, SpriteType::PinkAround},
    {Color::Purple, Two, San, Text::PurpleTwoName, Text::PurpleTwoDesc, SpriteType::PinkShan},
    {Color::Purple, Three, Row, Text::PurpleThreeName, Text::PurpleThreeDesc, SpriteType::PinkHeng},
    {Color::Red, One, Column, Text::RedOneName, Text::RedOneDesc, SpriteType::RedShu},
    {Color::Red, Two, Row, Text::RedTwoName, Text::RedTwoDesc, SpriteType::RedHeng},
    {Color::Red, Three, Area, Text::RedThreeName, Text::RedThreeDesc, SpriteType::RedAround},
}};

// A role's ten keys: owned, the three active flags, then degree and power of each skill.
UserDataKey roleKey(const Skill& skill, int offset) {
    // Relies on the ten keys of a role being consecutive in `UserDataKey`, starting with its
    // `ownedKey`. A key inserted among them would shift the ones behind it.
    return static_cast<UserDataKey>(static_cast<int>(skill.role().ownedKey) + offset);
}

} // namespace

const SkillShape& shapeOf(SkillType type) {
    // The type serves as the index, so the table must keep the order of the enum. `at` throws for
    // a value beyond it.
    return kShapes.at(static_cast<std::size_t>(type));
}

std::string_view slotWord(SkillNo no) {
    // `None` and `Four` also give "three", in line with the fallback of `skillOf`.
    return no == One ? "one" : no == Two ? "two" : "three";
}

UserDataKey Skill::activeKey() const {
    // Offsets 1, 2 and 3 for the slots one to three; offset 0 is the owned flag.
    return roleKey(*this, static_cast<int>(no));
}

UserDataKey Skill::degreeKey() const {
    // Degree and power alternate after the flags: the degrees lie at offsets 4, 6 and 8.
    return roleKey(*this, 2 * static_cast<int>(no) + 2);
}

UserDataKey Skill::powerKey() const {
    // One behind the degree of the same skill: offsets 5, 7 and 9.
    return roleKey(*this, 2 * static_cast<int>(no) + 3);
}

std::string_view Skill::slotWord() const {
    return vork::slotWord(no);
}

std::string Skill::gradePicture(int grade) const {
    return fmt::format("{}_{}_degree{}_ok.png", role().word, slotWord(), grade);
}

std::string Skill::lockedPicture(int grade) const {
    return fmt::format("{}_{}_degree{}_no.png", role().word, slotWord(), grade);
}

std::string Skill::icon() const {
    // Board pictures go by `pieceWord`, which differs from `word` for purple alone. Purple's skill
    // three is a row, so its icon is "pink_heng_normal.png", while its portraits start with
    // "purple_three".
    return fmt::format("{}_{}_normal.png", role().pieceWord, shape().pieceWord);
}

std::string Skill::reportName() const {
    const auto capitalised = [](std::string_view word) {
        // Needs a word of at least one letter, which holds for every role word and slot word.
        return static_cast<char>(std::toupper(word.front())) + std::string(word.substr(1));
    };
    return capitalised(role().word) + "_" + capitalised(slotWord());
}

std::string Skill::picName() const {
    return fmt::format("{}_skill_{}.png", role().picturePrefix, slotWord());
}

const std::array<Skill, 15>& allSkills() {
    return kSkills;
}

const Skill* findSkill(RoleColorType color, SkillNo no) {
    for (const Skill& skill : kSkills)
        if (skill.color == color && skill.no == no)
            return &skill;
    return nullptr;
}

const Skill* findSkill(RoleType type, SkillNo no) {
    const Role* role = findRole(type);
    return role ? findSkill(role->color, no) : nullptr;
}

const Skill& skillOf(RoleColorType color, SkillNo no) {
    // Both arguments are brought into range first, so the lookup cannot come back null. Blue with
    // slot `Four` gives blue's skill three; an invalid colour is logged and gives a skill of the
    // first role.
    return *findSkill(roleOf(color).color, isSkill(no) ? no : Three);
}

} // namespace vork
