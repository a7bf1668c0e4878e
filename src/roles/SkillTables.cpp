/*
 * Splits the skill document into lists with one text per degree and reads a skill's numbers from
 * them. The functions that build list names serve both `skillListKeys`, which tells `parse` what
 * to load, and the reading methods, so a changed name takes effect on both sides. Texts become
 * numbers at each read, not while parsing.
 */
#include "roles/SkillTables.h"

#include <set>

namespace vork {
namespace {

std::string slotPrefix(SkillNo no) {
    return "skill_" + std::string(slotWord(no));
}

// Area skills read their slot's "weak" lists and all others its "strong" ones.
std::string powerList(const Skill& skill) {
    return slotPrefix(skill.no) + (skill.type == SkillType::Area ? "_weak" : "_strong");
}

std::string coolDownList(const Skill& skill) {
    return powerList(skill) + "_cd";
}

std::string yingPowerList(const Skill& skill) {
    // The fan is tested before the slot: purple's skill two reads "skill_two_strong_yi_san", while
    // the row skill in yellow's slot two reads "skill_two_strong_yi_heng".
    if (skill.type == SkillType::San)
        return powerList(skill) + "_yi_san";
    return powerList(skill) + (skill.no == SkillNo::Two ? "_yi_heng" : "_yi");
}

std::string distanceList(const Skill& skill) {
    if (skill.type == SkillType::Area && skill.no == SkillNo::Three)
        return "skill_three_weak_diatance"; // The document spells it so.
    return powerList(skill) + (skill.type == SkillType::San ? "_san_distance" : "_distance");
}

std::string priceList(SkillNo no) {
    // Depends on the slot alone, which is why all roles share their prices.
    return slotPrefix(no) + "_degree";
}

} // namespace

const std::vector<std::string>& skillListKeys() {
    static const std::vector<std::string> keys = [] {
        // Skills of different roles share lists: blue's and red's skill one are both columns and
        // both use "skill_one_strong". The set keeps each name once.
        std::set<std::string> used;
        for (const Skill& skill : allSkills()) {
            used.insert({powerList(skill), coolDownList(skill), distanceList(skill), priceList(skill.no)});
            // Area skills have no such list, and `yingPower` returns 0 for them without a lookup.
            if (skill.type != SkillType::Area)
                used.insert(yingPowerList(skill));
        }
        return std::vector(used.begin(), used.end());
    }();
    return keys;
}

void SkillTables::parse(StringMap& document) {
    if (document.empty())
        return;
    for (const std::string& key : skillListKeys())
        lists[key] = splitList(document[key]);
}

int SkillTables::power(const Skill& skill, int degree) const {
    return toInt(entry(powerList(skill), degree));
}

int SkillTables::yingPower(const Skill& skill, int degree) const {
    return skill.type == SkillType::Area ? 0 : toInt(entry(yingPowerList(skill), degree));
}

int SkillTables::coolDown(const Skill& skill, int degree) const {
    return toInt(entry(coolDownList(skill), degree));
}

int SkillTables::distance(const Skill& skill, int degree) const {
    return toInt(entry(distanceList(skill), degree));
}

UpgradePrice SkillTables::price(SkillNo no, int degree) const {
    if (!isSkill(no))
        return {};
    const std::string text = entry(priceList(no), degree);
    // An entry "30-5" means 30 `xiancao` and 5 `xianguo`.
    const auto [xiancao, xianguo] = splitPair(text, '-');
    return {toInt(xiancao), toInt(xianguo)};
}

std::string SkillTables::entry(const std::string& list, int degree) const {
    const auto found = lists.find(list);
    // Degrees count from 1 and the list from 0. In a list of 20, degree 20 reads index 19, while 0
    // and 21 give an empty text.
    if (found == lists.end() || degree < 1 || degree > std::ssize(found->second))
        return {};
    return found->second[static_cast<std::size_t>(degree - 1)];
}

} // namespace vork
