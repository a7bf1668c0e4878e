#pragma once

#include "shell/BaseLayer.h"

namespace vork {

/// The one layer of the game scene, and the parent of everything that a level shows. It starts the level, feeds the
/// board its frames and touches, and answers the back key.
class GameLayer : public BaseLayer {
public:
    /// Sets up the session's current level, which `GameDataManager::beginGame` has read.
    static Ref<Scene> createScene() { return sceneWith<GameLayer>(); }

    bool init() override;
    void update(float seconds) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    void onKeyReleased(KeyCode key) override;

protected:
    void onExit() override;
};

} // namespace vork
