/*
 * Holds the team that each band of levels is balanced for, and turns such a team into text, a
 * price or the state of a running game. profileOf finds the band by searching the table that
 * profiles returns. Pricing and equipping both count a skill's degree as steps up from 1, so the
 * two must stay in agreement.
 */
#include "Profiles.h"

#include "data/GameDataManager.h"
#include "roles/SkillUpgrade.h"
#include "tables/DefaultTables.h"

#include <algorithm>
#include <fmt/core.h>

namespace vork::bench {

// Bands must ascend without gaps, as profileOf searches by last level alone. The last row also
// sets the highest level that the balance bench accepts.
std::span<const Profile> profiles() {
    using enum RoleColorType;
    using enum SkillNo;
    // clang-format off
    static const Profile table[] = {
        { 1,  7, {{Green, One, 1}}},
        { 8, 11, {{Green, One, 2}}},
        {12, 15, {{Green, One, 2}, {Blue, One, 1}}},
        {16, 20, {{Green, One, 3}, {Blue, One, 2}, {Purple, One, 1}}},
        {21, 30, {{Green, One, 4}, {Blue, One, 3}, {Purple, One, 3}}},
        {31, 40, {{Green, One, 5}, {Blue, One, 5}, {Purple, One, 5}}},
        {41, 50, {{Green, One, 6}, {Blue, One, 5}, {Purple, One, 5}, {Yellow, One, 5}}},
        {51, 60, {{Green, One, 6}, {Blue, One, 6}, {Purple, One, 5}, {Yellow, One, 5}, {Red, One, 5}}},
        {61, 70, {{Green, One, 6}, {Blue, One, 6}, {Purple, One, 6}, {Yellow, One, 6}, {Red, One, 6}}},
        {71, 80, {{Green, One, 7}, {Blue, One, 7}, {Purple, One, 7}, {Yellow, One, 7}, {Red, One, 6}}},
    };
    // clang-format on
    return table;
}

const Profile& profileOf(int level) {
    // Takes the first band that ends at or after the level: 12 passes over those ending at 7 and
    // 11 and gets 12 to 15. The level must not lie beyond the last band.
    return *std::ranges::lower_bound(profiles(), level, {}, &Profile::lastLevel);
}

std::string describe(const Profile& profile) {
    std::string text;
    for (const auto& [color, no, degree] : profile.team)
        text +=
            fmt::format("{}{} {} at {}", text.empty() ? "" : ", ", roleOf(color).word, static_cast<int>(no), degree);
    return text;
}

Roses priceOf(const Profile& profile) {
    StringMap document = defaults::skillTable();
    SkillTables tables;
    tables.parse(document);
    Roses total;
    for (const Member& member : profile.team) {
        // Each price is for the step up from that degree, so degree 4 sums the prices at 1, 2 and
        // 3, and degree 1 costs nothing.
        for (int degree = 1; degree < member.degree; ++degree) {
            const UpgradePrice price = tables.price(member.no, degree);
            total += {price.xiancao, price.xianguo};
        }
    }
    return total;
}

void equip(const Profile& profile) {
    GameDataManager& data = GameDataManager::getInstance();
    for (const auto& [color, no, degree] : profile.team) {
        data.unLockRoleSkill(color, no);
        // Degree 4 is three raises above the first.
        raiseSkill(skillOf(color, no), degree - 1);
        data.setNumber(roleOf(color).historyKey, static_cast<int>(no));
    }
}

} // namespace vork::bench
