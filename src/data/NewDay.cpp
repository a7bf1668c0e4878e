/*
 * Applies the daily changes when the host reports a new day, and judges whether VIP still holds.
 * The daily part ends with checkPlayerVip, whose answer decides the gift, so a lapse found there
 * is stored in the same pass.
 */
#include "data/GameDataManager.h"
#include "host/JniDataManager.h"
#include "shell/CommanUtil.h"

namespace vork {
namespace {

constexpr int kStreakDays = 7;
constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kVipDays = 31;
constexpr int kVipDailyDiamonds = 50;
constexpr int kVipDailyKeys = 3;
constexpr std::size_t kShortestVipStart = 6;

int nextStreakDay(int day) {
    // Day 7 is followed by day 1. The sum is taken in 64 bits so that a saved streak at the
    // largest int cannot overflow.
    return day == kStreakDays ? 1 : clampToInt(std::int64_t{day} + 1);
}

} // namespace

void GameDataManager::checkUpdateNewDayInfo(const StringMap& answer) {
    using enum UserDataKey;
    if (answer.empty())
        return;
    const bool isNewDay = toInt(textOf(answer, "time_new_day")) == 1;
    // Written before the early return, so that an ordinary day clears the mark of the last new
    // one.
    setFlag(IsNewDay, isNewDay);
    if (!isNewDay)
        return;

    setFlag(LoginAwardFlag, true);
    setFlag(LimitHasRandom, false);
    setFlag(DayIncreaseEnergy, false);
    updateUserData(Power, getUserData(MaxPower));
    const bool continuesStreak = toInt(textOf(answer, "time_continue_flag")) == 1;
    setNumber(LinkLogin, continuesStreak ? nextStreakDay(number(LinkLogin)) : 1);
    updateUserData(FlagDay, textOf(answer, "time_current"));

    if (checkPlayerVip()) {
        add(Diamond, kVipDailyDiamonds);
        add(Key, kVipDailyKeys);
        JniDataManager::getInstance().showToast(getChineseWord(ChineseKey::VipZengTip));
    }
}

bool GameDataManager::checkPlayerVip() {
    using enum UserDataKey;
    if (!flag(VipFlag))
        return false;
    const std::string startText = getUserData(VipBeginTime);
    if (startText.size() < kShortestVipStart)
        return false;
    const std::int64_t now = timestampSeconds(CommanUtil::getSystemDate(0).asString());
    // A host that failed to tell the time must not cost the player their VIP days.
    if (now == 0)
        return false;

    const std::int64_t elapsed = now - timestampSeconds(startText);
    if (elapsed >= 0 && elapsed < kVipDays * kSecondsPerDay)
        return true;
    setFlag(VipFlag, false);
    // A lapsed start is reset to 0, while one that lies in the future is kept although VIP goes
    // off.
    if (elapsed > 0)
        setNumber(VipBeginTime, 0);
    return false;
}

} // namespace vork
