/*
 * Runs the countdown of the limited sale. `initLimitShop` works out the minutes left from the
 * player's stored values and fills the session clock; `updateLimitShop` then counts that clock
 * down. `SaleRunning` links the two: until it is raised, updates do nothing. When time runs out,
 * `endSale` lowers it and clears the stored minutes.
 */
#include "data/GameDataManager.h"
#include "engine/base/Log.h"
#include "host/ResManager.h"
#include "shell/CommanUtil.h"
#include "shell/CustomsManager.h"
#include "shell/TimeAway.h"

#include <fmt/core.h>

namespace vork {
namespace {

/// What is left of the sale, its hours counted among the minutes.
struct SaleClock {
    int minutes = 0;
    int seconds = 0;

    // Zero minutes is still running, as the last seconds are counted with minutes at 0.
    bool isOver() const { return minutes < 0; }

    void tick(int elapsed) {
        seconds -= elapsed;
        if (seconds <= 0) {
            --minutes;
            // With ticks of one second, 30:00 is followed by 29:60, and 29:01 by 28:60.
            seconds = 60;
        }
    }

    /// Of a minute or more, only the whole minutes count.
    void catchUp(int away) {
        if (away >= 60) {
            minutes -= away / 60;
            return;
        }
        seconds -= away;
        if (seconds <= 0) {
            --minutes;
            // Keeps the remainder: 45 seconds away from 10:30 gives -15, which becomes 9:45.
            seconds += 60;
        }
    }
};

SaleClock readClock(const CustomsManager& session) {
    // One hour and 30 minutes become 90 minutes; `writeClock` splits them again.
    return {session.number(TempDataType::SaleHours) * 60 + session.number(TempDataType::SaleMinutes),
            session.number(TempDataType::SaleSeconds)};
}

void writeClock(CustomsManager& session, SaleClock clock) {
    session.updateTempData(TempDataType::SaleHours, clock.minutes / 60);
    session.updateTempData(TempDataType::SaleMinutes, clock.minutes % 60);
    session.updateTempData(TempDataType::SaleSeconds, clock.seconds);
}

/// The stored minutes stand when the sale's start is unknown or lies in the future.
void recountMinutesLeft(GameDataManager& data) {
    const std::int64_t began = CommanUtil::toTimestamp(data.getUserData(UserDataKey::LimitBeginTime));
    if (began <= 0)
        return;
    const std::int64_t now = CommanUtil::toTimestamp(CommanUtil::getSystemDate(0).asString());
    if (now < began)
        return;
    const int length = data.number(UserDataKey::LimitShopTotaltime);
    // With a length of 120 minutes and a start 45 minutes ago, 75 are left.
    const int gone = clampToInt((now - began) / 60);
    data.setNumber(UserDataKey::LimitHaveTime, gone > length ? 0 : length - gone);
}

void endSale(CustomsManager& session) {
    session.updateTempData(TempDataType::SaleRunning, false);
    // With 0 stored, the next `initLimitShop` stops at its first check.
    GameDataManager::getInstance().setNumber(UserDataKey::LimitHaveTime, 0);
    ResManager::getInstance().commitDataToFile(kUserDocument);
}

} // namespace

void CustomsManager::initLimitShop() {
    GameDataManager& data = GameDataManager::getInstance();
    if (data.number(UserDataKey::LimitHaveTime) < 1) {
        updateTempData(TempDataType::SaleRunning, false);
        return;
    }
    recountMinutesLeft(data);
    const int minutesLeft = data.number(UserDataKey::LimitHaveTime);
    updateTempData(TempDataType::SaleRunning, minutesLeft > 0);
    if (minutesLeft > 0)
        writeClock(*this, {minutesLeft, 0});
    ResManager::getInstance().commitDataToFile(kUserDocument);
}

void CustomsManager::updateLimitShop(int seconds) {
    if (!flag(TempDataType::SaleRunning))
        return;
    SaleClock clock = readClock(*this);
    // After a return from the background, the time away replaces the normal tick. If it is
    // unknown, the clock stays as it is for this call.
    if (!flag(TempDataType::BackFromBackground)) {
        clock.tick(seconds);
    } else if (const std::optional<int> away = secondsAway()) {
        log::info(fmt::format("limit_time___minustime__{}", *away));
        clock.catchUp(*away);
    }
    // A clock that has run out is stored as zeros, so negative minutes never reach the session.
    writeClock(*this, clock.isOver() ? SaleClock{} : clock);
    if (clock.isOver())
        endSale(*this);
}

} // namespace vork
