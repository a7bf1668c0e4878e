/*
 * Keeps the win and fail counts of the levels as text in one shared map and reports each new count
 * to analytics. Both updates go through countResult, which changes the map, saves it and then
 * reports.
 */
#include "data/GameDataManager.h"
#include "host/ResManager.h"
#include "shell/AnalyseDataManager.h"

namespace vork {
namespace {

void countResult(StringMap& counts, const std::string& key, const char* event, int level, int amount) {
    // Before loading, a save would wipe the stored counts.
    if (counts.empty())
        return;
    const std::string count = std::to_string(saturatingAdd(toInt(counts[key]), amount));
    // The commit is given only the name of the document, so the map has to hold the new count
    // before it.
    counts[key] = count;
    ResManager::getInstance().commitDataToFile(kLevelCountDocument);

    // A count of 5 on level 3 is sent as "5" under both "count" and "Level_3", and as "Level_3_5"
    // under "Level_count".
    const std::string levelName = "Level_" + std::to_string(level);
    const AnalyseDataManager::Parameters parameters = {
        {"uid", GameDataManager::getInstance().getUserData(UserDataKey::Id)},
        {"count", count},
        {levelName, count},
        {"Level_count", levelName + "_" + count},
    };
    AnalyseDataManager::reportCustomEvent(event, parameters);
    ResManager::getInstance().commitDataToFile(kLevelCountDocument);
}

} // namespace

void GameDataManager::updateLevelWinCount(int level, int amount) {
    countResult(levelWinCountMap, levelWinKey(level), analytics::event::kPassLevelCount, level, amount);
}

void GameDataManager::updateLevelFailCount(int level, int amount) {
    countResult(levelWinCountMap, levelFailKey(level), analytics::event::kFailLevelCount, level, amount);
}

// Only wins matter: a level that was failed but has a win count of 0 still gives true.
bool GameDataManager::checkFirstPlayTheLevel(int level) const {
    return toInt(textOf(levelWinCountMap, levelWinKey(level))) == 0;
}

} // namespace vork
