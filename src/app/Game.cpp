/*
 * Passes the host's calls to start, pause, resume and stop the game on to the shell, the audio and
 * the director. Starting seeds the random source if asked to, fills the scene and popup registries
 * and only then launches, so that the first scene asked for already has its factory. Stopping
 * silences the audio, then takes down the scenes and, last, the singletons.
 */
#include "app/Game.h"

#include "app/Screens.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "host/Host.h"
#include "shell/Application.h"
#include "shell/LayerManager.h"
#include "shell/LoadLayer.h"
#include "shell/Random.h"
#include "shell/SceneManager.h"

namespace vork::game {
namespace {

// The popup type is captured by value, since the factory can run after this call has returned.
// Each run wraps the popup in a fresh scene.
void registerPopupScene(SceneType scene, LayerType popup) {
    SceneManager::getInstance().registerScene(scene, [popup] {
        Ref<Scene> holder = make<Scene>();
        LayerManager::getInstance().replaceLayer(holder, popup);
        return holder;
    });
}

void registerScreens() {
    SceneManager::getInstance().registerScene(SceneType::Loading, LoadLayer::createScene);
    registerPopupScene(SceneType::Won, LayerType::GameWin);
    registerPopupScene(SceneType::Lost, LayerType::GameFail);
    registerHallScreens();
    registerSkillScreens();
    registerLevelScreens();
    registerResultScreens();
    registerRoleScreens();
    registerLotteryScreens();
    registerShopScreens();
}

} // namespace

void start(Host& host, std::optional<std::uint32_t> seed) {
    if (&host != &Host::current())
        log::problem("the game was started on one host while a newer one is serving it");
    // A seed of 0 counts as given, because the test is for presence and not for value. It goes in
    // before the launch, so that draws made while launching follow it too.
    if (seed)
        Random::getInstance().seed(*seed);
    registerScreens();
    application::launch();
}

std::vector<std::string> firstPictures() {
    return LoadLayer::pictures();
}

void enterBackground() {
    application::enterBackground();
}

void enterForeground() {
    application::enterForeground();
}

void shutDown() {
    audio::stopMusic();
    audio::stopEffects();
    // Scenes go first: as they leave, they still reach for the managers.
    Director::instance().reset();
    resetSingletons();
}

} // namespace vork::game
