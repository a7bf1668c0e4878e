/*
 * Makes up a save without playing for it. playerAt works out the values that depend on the level
 * reached, and prepareSave lays such values over the first-run defaults and writes the whole
 * document.
 */
#include "drive/PreparedSave.h"

#include "data/UserKeys.h"
#include "drive/Harness.h"
#include "host/ResManager.h"
#include "level/props/Prop.h"
#include "roles/Skill.h"
#include "screens/hall/HallRules.h"

#include <algorithm>

namespace vork::drive {
namespace {

/// A skill is gained every so many levels, first skills first, and a degree likewise.
constexpr int kLevelsPerSkill = 6;
constexpr int kLevelsPerDegree = 5;

} // namespace

StringMap playerAt(int level) {
    using enum UserDataKey;
    StringMap values;
    const auto set = [&values](UserDataKey key, int number) {
        values[findUserKey(key)->storageKey] = std::to_string(number);
    };
    set(PassLevel, level);
    set(FirstLevelGuide, level > 1);
    set(UpgradeGuide, level > hall::kRoleHubLevel);
    set(Diamond, 50 + 5 * level);
    set(Xiancao, 20 * level);
    set(Xianguo, 2 * level);
    for (const Skill& skill : allSkills()) {
        // Skills rank by number first, then by their role's place in kRoles, one rank for every
        // six levels. At level 13, ranks 0 to 2 are owned, with degree 1 + 13 / 5 = 3 before the
        // cap.
        const int place = (static_cast<int>(skill.no) - 1) * static_cast<int>(kRoles.size()) +
                          static_cast<int>(&skill.role() - kRoles.data());
        if (place * kLevelsPerSkill > level)
            continue;
        set(skill.role().ownedKey, 1);
        set(skill.activeKey(), 1);
        set(skill.degreeKey(), std::min(1 + level / kLevelsPerDegree, kMaxDegree));
    }
    for (const Prop& prop : kProps) {
        if (prop.level >= level)
            continue;
        set(prop.countKey, 2);
        // Codes gather in one value, each after a comma. With no prop unlocked the key stays
        // absent, so the first-run value survives.
        values[findUserKey(GameSwitch)->storageKey] += "," + std::to_string(prop.unlockCode);
    }
    return values;
}

void prepareSave(const std::filesystem::path& folder, const StringMap& values, long long now) {
    StringMap document;
    for (const UserKey& key : userKeys())
        document[key.storageKey] = key.firstRun;
    // Set before the replacements, so that they can still override it.
    document[findUserKey(UserDataKey::FlagDay)->storageKey] = std::to_string(now);
    for (const auto& [storageKey, value] : values) {
        // The document already holds the key of every user value, so an unknown one stops the run
        // before anything is written.
        if (!document.contains(storageKey))
            throw DriveError("\"" + storageKey + "\" is not a storage key");
        document[storageKey] = value;
    }
    SaveStore(folder, [](const std::string&, const std::string& detail) {
        throw DriveError(detail);
    }).save(kUserDocument, document);
}

} // namespace vork::drive
