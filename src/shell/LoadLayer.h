#pragma once

#include "engine/ui/Bars.h"
#include "shell/BaseLayer.h"

#include <string>
#include <vector>

namespace vork {

/// The title screen. It loads pictures and documents in steps, a frame apart so that its bar is seen to fill, then
/// settles the session and gives way to the hall.
class LoadLayer : public BaseLayer {
public:
    static Ref<Scene> createScene() { return sceneWith<LoadLayer>(); }
    /// The picture files that the screen shows.
    static std::vector<std::string> pictures();

    bool init() override;
    void onExit() override;

private:
    void initViews();
    void later(float delay, Callback step);

    void updateAudioRes();
    void updatePicRes(int step);
    void updateOtherInfo();

    ui::LoadingBar* bar = nullptr;
};

} // namespace vork
