#pragma once

#include "shell/SceneManager.h"

namespace vork {

/// What the popups of other families may ask of the hall map beneath them.
class HallView {
public:
    /// The map of the current scene; null in any other scene.
    static HallView* current() {
        const Scene* scene = SceneManager::getInstance().getCurScene();
        return scene ? dynamic_cast<HallView*>(scene->childByTag(SceneManager::kMapLayerTag)) : nullptr;
    }

    /// Rewrites the diamond and energy counters.
    virtual void refreshMenu() = 0;
    /// Rewrites the role button's count of skills that can be upgraded.
    virtual void updateSkillUpgradeStatus() = 0;

protected:
    ~HallView() = default;
};

} // namespace vork
