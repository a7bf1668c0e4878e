/*
 * Answers the hall's questions about levels, offers, gifts and gates from constants and small
 * tables. The functions read nothing but their arguments and change no state: callers fetch the
 * stored values, then act on the answer. Lookups that may find nothing return an empty optional or
 * null.
 */
#include "screens/hall/HallRules.h"

#include <algorithm>

namespace vork::hall {
namespace {

constexpr int kLastLowLevel = 40;
constexpr int kFirstSaleLevel = 8;
constexpr int kLevelsBetweenSaleOffers = 6;
constexpr int kFirstLoginAwardLevel = 8;
constexpr int kFirstLossStreakLevel = 24;

struct Gift {
    int firstLevel;
    int lastLevel;
    RoleColorType role;
};
constexpr Gift kGifts[] = {{12, 15, RoleColorType::Blue}, {16, 19, RoleColorType::Purple}};

constexpr int kLoginDiamonds[kLoginDays] = {5, 10, 15, 25, 50, 90, 120};

// clang-format off
constexpr Gate kGates[] = {
    {11,  100, 2,  2, UserDataKey::Level11Lock},
    {21,  125, 3,  3, UserDataKey::Level21Lock},
    {41,  150, 6,  4, UserDataKey::Level41Lock},
    {61,  175, 8,  4, UserDataKey::Level61Lock},
    {81,  200, 8,  5, UserDataKey::Level81Lock},
    {101, 225, 10, 6, UserDataKey::Level101Lock},
    {131, 250, 11, 7, UserDataKey::Level131Lock},
};
// clang-format on

} // namespace

int reachedButton(int passLevel) {
    // A stored 0 becomes button 1 and 95 becomes 81, so callers can use the result as a loop bound
    // over the buttons.
    return std::clamp(passLevel, 1, kLastButton);
}

float openingScrollPercent(int level, float buttonY, float listHeight) {
    // The plain share would leave low buttons under the footer and high ones under the header.
    const float y = buttonY + (level > kLastLowLevel ? 100 : -200);
    // In a list 5000 high, a button at 1000 on level 10 counts as 800 and gives 84, not 80. One at
    // 4000 on level 60 counts as 4100 and gives 18, not 20.
    return (1 - y / listHeight) * 100;
}

bool isSaleOfferDue(int passLevel, bool newSale, int levelsSinceOffer) {
    // The level minimum applies to a new sale only; a count of six makes the offer due at any
    // level.
    return (passLevel >= kFirstSaleLevel && newSale) || levelsSinceOffer >= kLevelsBetweenSaleOffers;
}

DailyPopup dailyPopup(int passLevel, bool awardWaiting, bool hasPurchased) {
    // Below level 8 a waiting award is passed over, and the purchase state alone decides.
    if (passLevel >= kFirstLoginAwardLevel && awardWaiting)
        return DailyPopup::LoginAward;
    return hasPurchased ? DailyPopup::None : DailyPopup::FirstPurchase;
}

OfferStreak firstPurchaseStreak(int passLevel) {
    if (passLevel >= kFirstLossStreakLevel)
        return {.ofLosses = true, .length = 3};
    return {.ofLosses = false, .length = 4};
}

std::optional<RoleColorType> giftRole(int passLevel) {
    for (const Gift& gift : kGifts)
        if (passLevel >= gift.firstLevel && passLevel <= gift.lastLevel)
            return gift.role;
    return std::nullopt;
}

int loginDay(int linkLogin) {
    return std::clamp(linkLogin, 1, kLoginDays);
}

int loginDiamonds(int linkLogin) {
    // A streak of 9 is held at day 7, index 6, and pays 120, so the index cannot leave the table.
    return kLoginDiamonds[loginDay(linkLogin) - 1];
}

const Gate* findGate(int level) {
    const Gate* gate = std::ranges::find(kGates, level, &Gate::level);
    return gate == std::end(kGates) ? nullptr : gate;
}

} // namespace vork::hall
