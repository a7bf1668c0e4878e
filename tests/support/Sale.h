#pragma once

#include "shell/CustomsManager.h"

namespace vork::test {

/// Puts the limited sale's countdown on the blackboard with this much time left, as a running sale leaves it.
inline void runSale(int hours, int minutes, int seconds) {
    CustomsManager& session = CustomsManager::getInstance();
    session.updateTempData(TempDataType::SaleRunning, true);
    session.updateTempData(TempDataType::SaleHours, hours);
    session.updateTempData(TempDataType::SaleMinutes, minutes);
    session.updateTempData(TempDataType::SaleSeconds, seconds);
}

} // namespace vork::test
