#pragma once

#include <gmock/gmock.h>

#include "data/GameDataManager.h"
#include "shell/CustomsManager.h"
#include "shell/Random.h"
#include "support/RecordingHost.h"
#include "tables/CustomsConfig.h"

namespace vork::test {

/// A new player with the built-in tables, a seeded generator and a host in memory; no scene and no assets.
class DataTest : public testing::Test {
protected:
    DataTest() {
        Random::getInstance().seed(1);
        using enum DefaultTable;
        for (const DefaultTable table : {User, Skill, Level, PropFreq, Lottery, WinCount})
            CustomsConfig::getInstance().init(table);
        host.forgetCalls();
    }
    ~DataTest() override { resetSingletons(); }

    RecordingHost host;
    GameDataManager& data = GameDataManager::getInstance();
    CustomsManager& session = CustomsManager::getInstance();
};

} // namespace vork::test
