/*
 * Gives the shell tests a running environment: asset root, design-sized frame, a host that records
 * calls, and short ways to reach the singletons. Time passes only when a test steps the Director
 * through enter or wait, which keeps the tests independent of real time.
 */
#pragma once

#include "app/Game.h"
#include "data/GameDataManager.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "shell/CustomsManager.h"
#include "shell/GameConfig.h"
#include "shell/LayerManager.h"
#include "shell/SceneManager.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>

namespace vork::test {

using Call = RecordingHost::Call;
using testing::ElementsAre;
using testing::IsEmpty;

/// A clean game on a recording host, with empty layers for its scenes. Anything reported missing fails the test.
class ShellFixture : public testing::Test {
protected:
    ShellFixture() {
        files::setAssetRoot(files::assetsOfProgram());
        Director::instance().setFrameSize(kDesignSize);
        useEmptyScenes();
    }

    ~ShellFixture() override {
        // Shutting down first lets problems reported on the way out count too. Clearing them
        // afterwards keeps one test's problems from failing the next.
        game::shutDown();
        EXPECT_THAT(log::problems(), IsEmpty());
        log::clearProblems();
    }

    static GameDataManager& data() { return GameDataManager::getInstance(); }
    static CustomsManager& session() { return CustomsManager::getInstance(); }
    static SceneManager& scenes() { return SceneManager::getInstance(); }
    static LayerManager& layers() { return LayerManager::getInstance(); }

    static void useEmptyScenes() {
        for (const SceneType type : {SceneType::Hall, SceneType::Game})
            scenes().registerScene(type, [] { return BaseLayer::sceneWith<BaseLayer>(SceneManager::kMapLayerTag); });
    }

    /// Switches to a scene and lets it start.
    static Scene* enter(SceneType type) {
        scenes().replaceScene(type);
        // One frame is needed for the new scene to start before the caller uses it.
        Director::instance().step();
        return scenes().getCurScene();
    }

    static void wait(double seconds) {
        // Rounds to the nearest whole frame, so a time below half a frame runs none.
        for (long frames = std::lround(seconds / Director::kFrameSeconds); frames > 0; --frames)
            Director::instance().step();
    }

    // Members are destroyed after the destructor's body, so the host still exists while the game
    // shuts down.
    RecordingHost host;
};

} // namespace vork::test
