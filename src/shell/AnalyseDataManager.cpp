/*
 * Turns each game event into a named report with a list of arguments and passes it to the current
 * host through one helper. Apart from the parameter map of a custom event, the arguments carry no
 * names, so their order is part of what a report means. No state is kept here: the player's id is
 * read from the game data whenever a report needs it.
 */
#include "shell/AnalyseDataManager.h"

#include "data/GameDataManager.h"
#include "host/Host.h"

namespace vork {
namespace {

void report(std::string_view name, const HostArguments& arguments) {
    Host::current().reportAnalytics(name, arguments);
}

// Level 7 becomes "Level_7". The begin, complete and fail reports share this so that they name a
// level alike, while `updateUserLevel` sends the bare number.
std::string taskName(int level) {
    return "Level_" + std::to_string(level);
}

std::string playerId() {
    return GameDataManager::getInstance().getUserData(UserDataKey::Id);
}

} // namespace

void AnalyseDataManager::login() {
    report("accountLogin", {playerId()});
}

void AnalyseDataManager::updateUserLevel(int level) {
    report("accountLevel", {level});
}

void AnalyseDataManager::startTask(int level) {
    report("levelBegin", {taskName(level)});
}

void AnalyseDataManager::successTask(int level) {
    report("levelComplete", {taskName(level)});
}

void AnalyseDataManager::failTask(int level, const std::string& reason) {
    report("levelFail", {taskName(level), reason});
}

void AnalyseDataManager::gainVirtualCoin(const std::string& reason, const std::string& kind, int amount, int balance) {
    report("coinGain", {reason, kind, amount, balance});
}

// The amount is passed on as given, so only the report's name tells a loss from a gain.
void AnalyseDataManager::lostVirtualCoin(const std::string& reason, const std::string& kind, int amount, int balance) {
    report("coinLost", {reason, kind, amount, balance});
}

void AnalyseDataManager::paymentSuccessByRmb(const std::string& reference, double amount, const std::string& method) {
    report("payment", {reference, "", amount, "CNY", method});
}

void AnalyseDataManager::reportCustomEvent(const std::string& id) {
    report("event", {id});
}

void AnalyseDataManager::reportCustomEvent(const std::string& id, const std::string& label) {
    report("event", {id, label});
}

void AnalyseDataManager::reportCustomEvent(const std::string& id, const Parameters& parameters) {
    report("event", {id, parameters});
}

// Naming `Parameters` selects the overload that takes a map.
void AnalyseDataManager::reportPowerDialogEvent(const std::string& operation, const std::string& result) {
    reportCustomEvent(analytics::event::kPowerDialog,
                      Parameters{{"uid", playerId()}, {"operation", operation}, {"result", result}});
}

} // namespace vork
