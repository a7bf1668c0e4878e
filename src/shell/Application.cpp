#include "shell/Application.h"

#include "engine/scene/Director.h"
#include "shell/CustomsManager.h"
#include "shell/GameConfig.h"
#include "shell/GlobalTimer.h"
#include "shell/LayerManager.h"
#include "shell/SceneManager.h"
#include "shell/TimeAway.h"

#include <algorithm>

namespace vork::application {
namespace {

/// Grows the design area until the part of it that the screen shows is at least `kDesignSize`.
void fitScreen() {
    Director& director = Director::instance();
    if (director.frameSize().width <= 0 || director.frameSize().height <= 0)
        director.setFrameSize(kDesignSize);
    const float ratioX = director.frameSize().width / kDesignSize.width;
    const float ratioY = director.frameSize().height / kDesignSize.height;

    GameConfig& config = GameConfig::getInstance();
    config.launchScale = std::max(ratioX, ratioY) / std::min(ratioX, ratioY);
    director.setDesignResolution(kDesignSize * config.launchScale);
    config.initScreen();
}

void tick() {
    CustomsManager& session = CustomsManager::getInstance();
    session.updateLimitShop(1);
    session.updateTimeDesc(1);
}

} // namespace

void launch() {
    fitScreen();
    SceneManager::getInstance().replaceScene(SceneType::Loading);
    // Made after the director, so that it is closed before the director goes if the process ends mid-game.
    static CGlobalTimer ticker;
    ticker.Open(tick, {.interval = 1});
}

void enterBackground() {
    Director::instance().stopAnimation();
    if (!CustomsManager::getInstance().flag(TempDataType::DataLoaded))
        return;
    for (BaseLayer* popup : LayerManager::getInstance().openPopups())
        popup->payWhatIsOwed();
    saveOnLeaving();
}

void enterForeground() {
    Director::instance().startAnimation();
    noteReturn();
}

} // namespace vork::application
