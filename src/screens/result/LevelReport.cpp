/*
 * Turns the end of a level into reports for analytics. The summary joins the board's own figures
 * with session counters and goes out through JniDataManager, while the first results of a few
 * watched levels are sent as custom events, once per player record. Both read the current level
 * from the session, so they have to run before it moves on.
 */
#include "screens/result/LevelReport.h"

#include "data/GameDataManager.h"
#include "host/JniDataManager.h"
#include "level/PassManager.h"
#include "shell/AnalyseDataManager.h"
#include "shell/CustomsManager.h"

namespace vork {
namespace {

constexpr std::pair<const char*, TempDataType> kSessionKeys[] = {
    {"setups", TempDataType::StepTopUps},          {"mission", TempDataType::CurrentLevel},
    {"mp_yellow", TempDataType::CollectedXiancao}, {"mp_blue", TempDataType::CollectedXianguo},
    {"diamond", TempDataType::CollectedDiamonds},  {"keys", TempDataType::CollectedKeys},
};

struct WatchedLevel {
    int level;
    UserDataKey reported;
    const char* event;
};

constexpr WatchedLevel kWatchedLevels[] = {
    {1, UserDataKey::FirstLevelOneReport, analytics::event::kFirstLevel1},
    {7, UserDataKey::FirstLevelSevenReport, analytics::event::kFirstLevel7},
};

} // namespace

// The three named reasons are matched by name. Any other keeps its number, so that number has to
// be a meaningful ending too.
LevelEnding endingOf(FailReason reason) {
    switch (reason) {
    case FailReason::OfferRefused: return LevelEnding::OfferRefused;
    case FailReason::GaveUp: return LevelEnding::GaveUp;
    case FailReason::NoChains: return LevelEnding::NoChains;
    default: return static_cast<LevelEnding>(reason);
    }
}

void submitSummaryInfo(LevelEnding ending) {
    const CustomsManager& session = CustomsManager::getInstance();
    // The board's figures come first; a key written below replaces one of the same name.
    StringMap summary = PassManager::getInstance().getAnalysisData();
    summary["uid"] = GameDataManager::getInstance().getUserData(UserDataKey::Id);
    summary["rest"] = std::to_string(static_cast<int>(ending));
    for (const auto& [key, type] : kSessionKeys)
        summary[key] = std::to_string(session.number(type));
    // Steps left count only for a win. Every other ending sends 0, whatever the session still
    // holds.
    summary["rest_step"] =
        std::to_string(ending == LevelEnding::Won ? session.number(TempDataType::StepsLeftAtEnd) : 0);
    JniDataManager::getInstance().submitSummaryLevelInfo(summary);
}

void reportFirstAttempt(const std::string& outcome) {
    GameDataManager& data = GameDataManager::getInstance();
    for (const WatchedLevel& watched : kWatchedLevels) {
        // The stored mark makes this a single report: losing level 7 at first sends "fail", and a
        // later win there sends nothing.
        if (watched.level == CustomsManager::getInstance().currentLevel() && data.number(watched.reported) == 0) {
            AnalyseDataManager::reportCustomEvent(watched.event, outcome);
            data.setFlag(watched.reported, true);
        }
    }
}

} // namespace vork
