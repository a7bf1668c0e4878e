#pragma once

#include "data/GameDataManager.h"
#include "drive/LevelPlay.h"
#include "level/PassManager.h"
#include "shell/CustomsManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace vork::test {

/// A level in progress, and the ways in which it ends.
class ResultTest : public GameTest {
protected:
    /// Starts a player who has reached the level, and waits for their first turn in it.
    void play(int level, StringMap saved = {}) {
        saved.emplace("passLevel", std::to_string(level));
        start(saved);
        drive::skipTutorials(*game);
        enter(level);
    }

    void enter(int level) {
        drive::startLevel(*game, level);
        drive::waitForTurn(*game);
        game->takeCalls();
    }

    static void pickUp(int diamonds, int xiancao, int xianguo) {
        session().updateTempData(TempDataType::CollectedDiamonds, diamonds);
        session().updateTempData(TempDataType::CollectedXiancao, xiancao);
        session().updateTempData(TempDataType::CollectedXianguo, xianguo);
    }

    void pause() {
        game->tap("click_quyu");
        game->wait(0.5);
    }

    void giveUp() {
        pause();
        game->tap("pause_giveup");
    }

    void await(LayerType popup) {
        ASSERT_TRUE(game->waitUntil([&] { return game->isOpen(popup); }));
    }

    /// The one summary among the calls, with a comma after every value.
    static std::string summaryIn(const std::vector<drive::Call>& calls) {
        std::vector<std::string> summaries;
        for (const drive::Call& call : calls)
            if (call.front() == "submitSummaryInfo")
                summaries.push_back(" " + call[1].substr(1, call[1].size() - 2) + ",");
        EXPECT_EQ(summaries.size(), 1u);
        return summaries.empty() ? "" : summaries.front();
    }
    static auto says(const std::string& entry) { return testing::HasSubstr(" " + entry + ","); }

    /// Diamonds, red roses and white roses.
    std::array<int, 3> purse() const { return {number("diamond"), number("xiancao"), number("xianguo")}; }
    int number(const std::string& storageKey) const { return toInt(game->value(storageKey)); }
    static int stepsLeft() { return PassManager::getInstance().state().stepsLeft; }
    static GameDataManager& data() { return GameDataManager::getInstance(); }
    static CustomsManager& session() { return CustomsManager::getInstance(); }
};

} // namespace vork::test
