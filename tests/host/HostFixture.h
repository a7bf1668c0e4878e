#pragma once

#include "data/GameDataManager.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "host/ResManager.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace vork::test {

inline void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

/// A game that has not loaded yet, whose only assets are two small text tables.
class HostFixture : public testing::Test {
protected:
    HostFixture() {
        writeFile(assets.path() / kDisplayTextFile, R"({"tip1":"Link three"})");
        writeFile(assets.path() / kLevelNameFile, R"({"lv1":"First Steps"})");
        files::setAssetRoot(assets.path());
        resetSingletons();
        log::clearProblems();
    }
    ~HostFixture() override {
        resetSingletons();
        log::clearProblems();
        files::setAssetRoot(earlierRoot);
    }

    static GameDataManager& data() { return GameDataManager::getInstance(); }
    static ResManager& documents() { return ResManager::getInstance(); }

    /// Forgets what is in memory and loads, as a new process would.
    static void restart() {
        resetSingletons();
        documents().preLoadFileData();
    }

    TempDir assets;

private:
    std::filesystem::path earlierRoot = files::assetRoot();
};

} // namespace vork::test
