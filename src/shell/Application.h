#pragma once

#include "engine/base/Singleton.h"
#include "shell/GlobalTimer.h"

namespace vork {

/// What the game does when it is launched, sent to the background and brought back, and once every second between.
class Application : public Singleton<Application> {
public:
    /// Fits the design resolution to the director's frame, opens the loading scene and starts the tick.
    void launch();
    void enterBackground();
    void enterForeground();

private:
    CGlobalTimer ticker;
};

} // namespace vork
