/*
 * Holds the screen's decisions as functions of their arguments alone, without managers or widgets.
 */
#include "screens/skills/SkillRules.h"

#include <algorithm>
#include <fmt/core.h>

namespace vork::skills {
namespace {

constexpr int kLevelsPerLand = 20;
constexpr int kLands = 4;

constexpr int kFirstPurchaseLevel = 7;
constexpr int kSaleLevel = 8;
constexpr int kLuckyRoleLevel = 8;

} // namespace

// Levels 1 to 20 give scene 1 and level 21 gives scene 2. Level 95 would give 5 and is held at 4.
std::string scenePicture(int level) {
    return fmt::format("ui/skill_combine_layer/jz_scene{}.png",
                       std::clamp((level - 1) / kLevelsPerLand + 1, 1, kLands));
}

SkillNo settleSkill(RoleColorType color, SkillNo shown, SkillNo lastPlayed, const ActiveSkills& active) {
    using enum SkillNo;
    // Yellow alone prefers its second skill to its first.
    const bool yellow = color == RoleColorType::Yellow;
    // The first active candidate wins, and repeats do no harm. `isSkill` has to be tested first,
    // because the skill's number less one is the array index.
    for (const SkillNo no : {shown, lastPlayed, yellow ? Two : One, yellow ? One : Two, Three})
        if (isSkill(no) && active[static_cast<std::size_t>(no) - 1])
            return no;
    return lastPlayed;
}

// A player at level 7 sees the first-purchase offer, but one who has already bought sees nothing
// before level 8.
Offer buttonOffer(int passLevel, bool hasPurchased, bool saleRunning) {
    if (!hasPurchased)
        return passLevel >= kFirstPurchaseLevel ? Offer::FirstPurchase : Offer::None;
    return passLevel >= kSaleLevel && saleRunning ? Offer::LimitedSale : Offer::None;
}

bool isLuckyRoleDue(int passLevel, bool alreadyOffered, int missingRoles) {
    return passLevel >= kLuckyRoleLevel && !alreadyOffered && missingRoles == 1;
}

} // namespace vork::skills
