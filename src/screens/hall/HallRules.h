#pragma once

#include "roles/Role.h"

#include <optional>

/// What the hall offers and when, as plain functions of the player's values.
namespace vork::hall {

/// The map's last button. It leads to a notice, not to a level.
inline constexpr int kLastButton = 81;
/// The level at which the role hub opens and its guide runs.
inline constexpr int kRoleHubLevel = 7;

/// The stored reached level as one of the map's buttons.
int reachedButton(int passLevel);

/// Where the level list opens, 0 at its top and 100 at its bottom, for a button at that height of the list.
float openingScrollPercent(int level, float buttonY, float listHeight);

// Offers

/// `newSale` is a sale that the map has not offered yet, found after a level has ended.
bool isSaleOfferDue(int passLevel, bool newSale, int levelsSinceOffer);

enum class DailyPopup { None, LoginAward, FirstPurchase };
DailyPopup dailyPopup(int passLevel, bool awardWaiting, bool hasPurchased);

/// The run of results that brings the first-purchase offer back.
struct OfferStreak {
    bool ofLosses;
    int length;
};
OfferStreak firstPurchaseStreak(int passLevel);

/// The role that a player at this level is given if they lack it.
std::optional<RoleColorType> giftRole(int passLevel);

// The daily login award

inline constexpr int kLoginDays = 7;
/// The stored streak as a day, 1 to 7.
int loginDay(int linkLogin);
int loginDiamonds(int linkLogin);

// Level gates

/// A gate opens for free with `skills` skills unlocked and as many at `degree`, and otherwise for `price` diamonds.
struct Gate {
    int level;
    int price;
    int skills;
    int degree;
    UserDataKey openedKey;
};
/// The gate that teaches upgrading, and so names no price.
inline constexpr int kTeachingGate = 11;
/// Null for a level without a gate.
const Gate* findGate(int level);

} // namespace vork::hall
