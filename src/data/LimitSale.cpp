/*
 * Decides by the host's clock whether the limited-time sale is on, and steps through a saved list
 * of frequencies. dealLimitSale compares the present time and the last start with two windows of
 * the day, then writes the sale's flags and minutes into the player's values. The two frequency
 * methods share limitFreqList: reading fills it, and stepping relies on its length.
 */
#include "data/GameDataManager.h"
#include "engine/base/Log.h"
#include "host/JniDataManager.h"
#include "shell/CommanUtil.h"
#include "shell/CustomsManager.h"

namespace vork {
namespace {

using enum UserDataKey;

constexpr int kNoonSaleChance = 50;
constexpr std::size_t kShortestSaleStart = 5;
constexpr int kFreqOfEmptyList = 4;

/// The hours in which a sale can begin, in seconds of the host's clock; both ends are included.
struct Window {
    std::int64_t start;
    std::int64_t end;

    bool holds(std::int64_t time) const { return start <= time && time <= end; }
};

std::int64_t askHourPoint(int hour, const std::string& logLabel) {
    const std::string text = JniDataManager::getInstance().getPointHourUnixTime(hour);
    log::info("limit_time__" + logLabel + "__" + text);
    return timestampSeconds(text);
}

void withdrawOffer() {
    CustomsManager::getInstance().updateTempData(TempDataType::SaleOfferPending, false);
}

void writeSale(GameDataManager& data, bool isRunning, int minutes) {
    data.setFlag(LimitShown, isRunning);
    data.setFlag(LimitShopId, isRunning);
    data.setNumber(LimitHaveTime, minutes);
    data.setNumber(LimitShopTotaltime, minutes);
}

void startSale(GameDataManager& data, const Window& window, const std::string& nowText) {
    // The whole minutes left in the window: a sale begun 5400 seconds before the end gets 90.
    writeSale(data, true, clampToInt((window.end - timestampSeconds(nowText)) / 60));
    data.updateUserData(LimitBeginTime, nowText);
    withdrawOffer();
}

bool winsNoonDraw(GameDataManager& data) {
    // No draw is made once the flag is set. dealLimitSale sets it only after a win, so a loss can
    // be drawn again at the next call within the window.
    return data.number(LimitHasRandom) == 0 && CommanUtil::getRandom(1, 100) <= kNoonSaleChance;
}

} // namespace

void GameDataManager::dealLimitSale() {
    const Window noon{askHourPoint(12, "12"), askHourPoint(15, "14")};
    const Window evening{askHourPoint(20, "21"), askHourPoint(23, "23")};
    const std::string nowText = JniDataManager::getInstance().getSystemNowDate(1);
    const std::string beginText = getUserData(LimitBeginTime);
    log::info("limit_time__current__" + nowText);
    log::info("limit_time__begin__" + beginText);

    const std::int64_t now = timestampSeconds(nowText);
    const std::int64_t begin = timestampSeconds(beginText);
    const bool everBegan = beginText.size() >= kShortestSaleStart;
    // A start in either window counts, so a sale begun at noon rules out one in the evening. The
    // fall-back "0" is too short to be a start.
    const bool beganToday = everBegan && (noon.holds(begin) || evening.holds(begin));

    if (!noon.holds(now) && !evening.holds(now)) {
        writeSale(*this, false, 0);
    } else if (beganToday) {
        // The day's one sale runs on, or is over.
    } else if (!noon.holds(now)) {
        startSale(*this, evening, nowText);
    } else if (winsNoonDraw(*this)) {
        startSale(*this, noon, nowText);
        setFlag(LimitHasRandom, true);
    } else {
        writeSale(*this, false, 0);
        // For a player who has had a sale before, a lost draw leaves the pending offer as it is.
        if (!everBegan)
            withdrawOffer();
    }

    log::info("limit_time___havetime_" + getUserData(LimitHaveTime));
    log::info("limit_time___totaltime_" + getUserData(LimitShopTotaltime));
}

int GameDataManager::getCurrentLimitFreq() {
    limitFreqList = splitNumbers(getUserData(LimitFreq));
    const auto pointer = static_cast<std::size_t>(number(LimitFreqPointer));
    // A negative pointer becomes a huge unsigned number and so gets 4, as does one past the end.
    return pointer < limitFreqList.size() ? limitFreqList[pointer] : kFreqOfEmptyList;
}

void GameDataManager::updateCurrentLimitFreq() {
    const int pointer = number(LimitFreqPointer);
    // ssize is signed, so an empty list gives a limit of -1 and the pointer stays put; with five
    // items it stops at 4.
    if (pointer >= 0 && pointer < std::ssize(limitFreqList) - 1)
        setNumber(LimitFreqPointer, pointer + 1);
}

} // namespace vork
