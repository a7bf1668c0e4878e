#pragma once

#include "data/StringMap.h"
#include "shell/AnalyticsWords.h"

#include <string>

namespace vork {

/// The one way to the analytics service. Every report is handed to the host at once and forgotten.
class AnalyseDataManager {
public:
    using Parameters = StringMap;

    AnalyseDataManager() = delete;

    static void login();
    static void updateUserLevel(int level);

    static void startTask(int level);
    static void successTask(int level);
    static void failTask(int level, const std::string& reason);

    /// `balance` is what the player has after the change.
    static void gainVirtualCoin(const std::string& reason, const std::string& kind, int amount, int balance);
    static void lostVirtualCoin(const std::string& reason, const std::string& kind, int amount, int balance);
    static void paymentSuccessByRmb(const std::string& reference, double amount, const std::string& method);

    static void reportCustomEvent(const std::string& id);
    static void reportCustomEvent(const std::string& id, const std::string& label);
    static void reportCustomEvent(const std::string& id, const Parameters& parameters);
    static void reportPowerDialogEvent(const std::string& operation, const std::string& result);
};

} // namespace vork
