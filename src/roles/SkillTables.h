#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/StringMap.h"
#include "roles/Skill.h"

namespace vork {

/// The keys of the 28 lists of the skill document.
const std::vector<std::string>& skillListKeys();

/// The numbers of every skill, degree by degree, as parsed from the skill document. A degree without an entry gives 0.
class SkillTables {
public:
    /// Replaces every table, and enters the lists that the document lacks as empty. An empty document changes nothing.
    void parse(StringMap& document);

    int power(const Skill& skill, int degree) const;
    int yingPower(const Skill& skill, int degree) const;
    int coolDown(const Skill& skill, int degree) const;
    int distance(const Skill& skill, int degree) const;
    /// Of raising a skill in that slot from `degree` to the next; the same for every role.
    UpgradePrice price(SkillNo no, int degree) const;

private:
    std::string entry(const std::string& list, int degree) const;

    std::map<std::string, std::vector<std::string>> lists;
};

} // namespace vork
