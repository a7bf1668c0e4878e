/*
 * Builds countdown strings from time parts that the session already holds, each padded to two
 * digits and placed in a pattern from the display words. Nothing is worked out or kept here, so a
 * screen asks again for each redraw.
 */
#include "screens/common/Countdown.h"

#include "data/FormatText.h"
#include "data/GameDataManager.h"
#include "shell/CustomsManager.h"

namespace vork {
namespace {

std::string digitsOf(TempDataType part) {
    return twoDigits(CustomsManager::getInstance().number(part));
}

} // namespace

std::string twoDigits(int number) {
    // 7 gives "07", 12 stays "12", and 123 keeps its three digits.
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string energyCountdownText() {
    return formatText(GameDataManager::getInstance().getChineseWord(ChineseKey::TimeUpdate),
                      digitsOf(TempDataType::EnergyMinutes), digitsOf(TempDataType::EnergySeconds));
}

std::string saleCountdownText() {
    const std::string pattern = GameDataManager::getInstance().getChineseWord(ChineseKey::LimitTimeFormat);
    // Without a running sale the stored parts are not read, whatever they hold.
    if (!CustomsManager::getInstance().flag(TempDataType::SaleRunning))
        return formatText(pattern, "00", "00", "00");
    return formatText(pattern, digitsOf(TempDataType::SaleHours), digitsOf(TempDataType::SaleMinutes),
                      digitsOf(TempDataType::SaleSeconds));
}

} // namespace vork
