/*
 * Keeps the loss counts behind three bag offers and decides when a bag is due. countLoss passes a
 * loss to the three rules; the take functions, asked afterwards, compare the counts with their
 * thresholds and, except for a long run, clear them on a yes, so asking changes state. The
 * new-player and hit-level counts live in the session's temp data, the pin-up count in the
 * player's data. The phases go by the level the player has reached, not by the one just lost.
 */
#include "screens/result/LossOffers.h"

#include "data/GameDataManager.h"
#include "shell/CustomsManager.h"

#include <algorithm>

namespace vork::loss_offers {
namespace {

using enum TempDataType;

/// Up to here every loss counts towards the new-player bag; after it, only changing levels and long runs do.
constexpr int kLastBeginnerLevel = 12;
constexpr int kLastNewPlayerLevel = 23;
constexpr int kBeginnerLosses = 2;
constexpr int kNewPlayerLosses = 3;
// A run has to match one of these lengths exactly, so its fourth loss brings nothing by itself.
constexpr int kGiftRuns[] = {3, 5, 7, 10};

constexpr int kFirstBagLevel = 12;
constexpr int kPinUpLosses = 4;
constexpr int kHighestPinUpDegree = 15;
constexpr int kHitLevelLosses = 3;

int get(TempDataType type) {
    return CustomsManager::getInstance().number(type);
}

void set(TempDataType type, int value) {
    CustomsManager::getInstance().updateTempData(type, value);
}

int reachedLevel() {
    return GameDataManager::getInstance().number(UserDataKey::PassLevel);
}

void dealNewPlayerOutRule(int level) {
    if (reachedLevel() <= kLastBeginnerLevel)
        return set(GiftLossCount, get(GiftLossCount) + 1);
    if (reachedLevel() > kLastNewPlayerLevel)
        return;

    // Another loss on the same level leaves the count alone. From a cleared count, losses on 13,
    // 13, 14 and 15 give 1, 1, 2 and 3, which makes the bag due.
    if (get(GiftLossLevel) != level)
        set(GiftLossCount, get(GiftLossLevel) == 0 ? 1 : get(GiftLossCount) + 1);
    set(GiftLossLevel, level);

    // Runs are counted on the first level lost in a session only; a loss on any other breaks the run.
    if (get(SecondGiftLossLevel) == 0)
        set(SecondGiftLossLevel, level);
    set(SecondGiftLossCount, get(SecondGiftLossLevel) == level ? get(SecondGiftLossCount) + 1 : 0);
}

void dealChuangLevelOutRule(int level) {
    const auto reason = CustomsManager::getInstance().choice<vork::FailReason>(TempDataType::FailReason);
    // A loss for any other reason neither raises the count nor breaks it.
    if (reachedLevel() < kFirstBagLevel || reason != vork::FailReason::OfferRefused)
        return;
    set(HitLevelLossCount, get(HitLevelLossLevel) == level ? get(HitLevelLossCount) + 1 : 1);
    set(HitLevelLossLevel, level);
}

void dealPinBagOutRule(int level) {
    GameDataManager& data = GameDataManager::getInstance();
    // Just the level counted last is skipped, so losses on 14, 15, 14 and 15 do reach four.
    if (reachedLevel() < kFirstBagLevel || data.number(UserDataKey::PinLastLevel) == level)
        return;
    data.add(UserDataKey::PinFailCount, 1);
    data.setNumber(UserDataKey::PinLastLevel, level);
}

bool hasRoomToGrow(const Role& role) {
    const auto skill = GameDataManager::getInstance().getCurrentRoleSkillInfoByColor(role.color);
    // A role without a current skill has no room to grow.
    return skill && skill->degree <= kHighestPinUpDegree;
}

} // namespace

void countLoss() {
    const int level = get(CurrentLevel);
    dealNewPlayerOutRule(level);
    dealChuangLevelOutRule(level);
    dealPinBagOutRule(level);
}

bool takeNewPlayerBag() {
    if (GameDataManager::getInstance().flag(UserDataKey::FirstCharge) || reachedLevel() > kLastNewPlayerLevel)
        return false;
    const bool isBeginner = reachedLevel() <= kLastBeginnerLevel;
    if (get(GiftLossCount) >= (isBeginner ? kBeginnerLosses : kNewPlayerLosses)) {
        set(GiftLossCount, 0);
        set(GiftLossLevel, 0);
        return true;
    }
    // The run is not cleared here, so that it can go on from 3 to 5, 7 and 10.
    return !isBeginner && std::ranges::count(kGiftRuns, get(SecondGiftLossCount)) > 0;
}

bool takePinUpBag() {
    GameDataManager& data = GameDataManager::getInstance();
    // A no leaves the count standing, so the bag can still fall due at a later loss.
    if (CustomsManager::getInstance().flag(NewPlayerBagOpen) || reachedLevel() < kFirstBagLevel ||
        data.number(UserDataKey::PinFailCount) < kPinUpLosses || std::ranges::none_of(kRoles, hasRoomToGrow))
        return false;
    // Forgetting the level too lets the next loss count even if it is on the same level.
    data.setNumber(UserDataKey::PinLastLevel, 0);
    data.setNumber(UserDataKey::PinFailCount, 0);
    return true;
}

bool takeHitLevelBag() {
    const bool isNewPlayer =
        reachedLevel() <= kLastNewPlayerLevel && GameDataManager::getInstance().number(UserDataKey::FirstCharge) == 0;
    if (isNewPlayer || get(HitLevelLossCount) < kHitLevelLosses)
        return false;
    set(HitLevelLossLevel, 0);
    set(HitLevelLossCount, 0);
    return true;
}

} // namespace vork::loss_offers
