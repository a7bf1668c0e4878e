/*
 * Turns the stored text tables into the data of one level, and writes new step counts back into
 * those tables. beginGame() parses everything for the session's level, while updateGameStep()
 * changes only the stored text, so a level already parsed keeps its old step count until it is
 * parsed again.
 */
#include "data/GameDataManager.h"
#include "host/ResManager.h"
#include "shell/CustomsManager.h"

namespace vork {

void GameDataManager::beginGame() {
    CustomsManager& session = CustomsManager::getInstance();
    const int level = session.currentLevel();
    parseCurrentLevelGoals(level);
    parseLevelNormal(level);
    parseCurrentLevelGuais(level);
    parseLevelPropFreq(level);
    session.clearCollectInfo();
}

void GameDataManager::parseCurrentLevelGoals(int level) {
    levelGoalList = parseGoals(textOf(levelOrginData, levelGoalsKey(level)));
}

void GameDataManager::parseLevelNormal(int level) {
    levelNormalInfo = parseStepEntry(textOf(levelOrginData, levelNormalKey(level)));
    // The line above replaces the whole record, so the name has to be set after it.
    levelNormalInfo.name = queryLevelName(level);
}

void GameDataManager::parseCurrentLevelGuais(int level) {
    levelEnemyList = parseMonsters(textOf(levelOrginData, levelGuaiKey(level)));
}

void GameDataManager::parseLevelPropFreq(int level) {
    levelPropFreqData = parsePropFreq(textOf(propFreqOrginData, levelKey(level)));
}

void GameDataManager::initLevelInfo(int level) {
    if (level == loadedLevel)
        return;
    levelNormalInfo = {};
    levelGoalList.clear();
    levelEnemyList.clear();
    loadedLevel = level;
}

std::string GameDataManager::getLevelNormalInfo(LevelDataKey key) const {
    switch (key) {
    case LevelDataKey::Name: return levelNormalInfo.name;
    case LevelDataKey::Step: return std::to_string(levelNormalInfo.step);
    case LevelDataKey::Power: return std::to_string(levelNormalInfo.power);
    }
    return {};
}

// The place in the list is the level number. With 20, 0, 25, level 1 gets 20 steps, level 2 keeps
// its own and level 3 gets 25.
void GameDataManager::updateGameStep(std::string_view steps) {
    int level = 0;
    for (const int step : splitNumbers(steps)) {
        ++level;
        if (step >= 1)
            updateLevelNormal(level, step);
    }
    ResManager::getInstance().commitDataToFile(kLevelDocument);
}

void GameDataManager::updateLevelNormal(int level, int step) {
    std::string& entry = levelOrginData[levelNormalKey(level)];
    // The old entry is read for its power before the new text overwrites it.
    entry = joinNumbers({step, parseStepEntry(entry).power});
}

} // namespace vork
