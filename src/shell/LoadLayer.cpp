/*
 * Chains the loading steps through `later`, each one asking for the next: the data map, the
 * numbered preload steps that are handed the bar, then the default values, audio, sign-in and
 * sound mode. The change to the hall comes last. `initViews` must run before the chain starts,
 * since the preload steps use the `bar` that it makes.
 */
#include "shell/LoadLayer.h"

#include "data/GameDataManager.h"
#include "engine/render/pictures/Pictures.h"
#include "host/JniDataManager.h"
#include "host/ResManager.h"
#include "shell/AnalyseDataManager.h"
#include "shell/AudioPlayer.h"
#include "shell/CustomsManager.h"
#include "shell/GameConfig.h"
#include "shell/ResourceNames.h"
#include "shell/SceneManager.h"
#include "shell/ThreadUtil.h"
#include "tables/CustomsConfig.h"
#include "tables/DataMapConfig.h"

namespace vork {
namespace {

constexpr float kPause = 0.1f;
constexpr int kBarZ = 11;

// An empty id and "0" both count as a player who has yet to register.
void signIn() {
    const std::string id = GameDataManager::getInstance().getUserData(UserDataKey::Id);
    if (id.empty() || id == "0")
        JniDataManager::getInstance().playerRegister();
    else
        JniDataManager::getInstance().playerLogin();
}

void reportFirstLoad() {
    GameDataManager& data = GameDataManager::getInstance();
    if (data.number(UserDataKey::FirstLoad) != 0)
        return;
    AnalyseDataManager::reportCustomEvent(analytics::event::kFirstLoad);
    data.setFlag(UserDataKey::FirstLoad, true);
}

// Only Off and On overrule the player's two switches; any other mode leaves them alone.
// `updateOtherInfo` has already called `initState` by now, so it is called again once the switches
// have changed.
void applyHostSoundMode() {
    const auto mode = CustomsManager::getInstance().choice<SoundMode>(TempDataType::SoundMode);
    if (mode != SoundMode::Off && mode != SoundMode::On)
        return;
    GameDataManager& data = GameDataManager::getInstance();
    data.setFlag(UserDataKey::SoundSwitcher, mode == SoundMode::On);
    data.setFlag(UserDataKey::MusicSwitcher, mode == SoundMode::On);
    AudioPlayer::getInstance().initState();
}

} // namespace

// `onExit` lets go of exactly this list, so a picture added to `initViews` belongs here too.
std::vector<std::string> LoadLayer::pictures() {
    return {res::loading::kBackground, res::loading::kEmptyBar, res::loading::kFullBar, res::loading::kTip};
}

void LoadLayer::onExit() {
    BaseLayer::onExit();
    // Shown once as the game starts: kept, its large background would only take room from the pictures that come back.
    pictures::letGoOf(pictures());
}

bool LoadLayer::init() {
    BaseLayer::init();
    initViews();
    scheduleOnce("start", kPause, [this] { updateAudioRes(); });
    return true;
}

void LoadLayer::initViews() {
    auto* background = add<ui::ImageView>(res::loading::kBackground);
    background->setAnchor({0, 0});
    GameConfig::getInstance().setNormalScale(background);

    const Vec2 barPosition = size().at({0.5f, 0.1f});
    add<ui::ImageView>(res::loading::kEmptyBar)->setPosition(barPosition);

    bar = add<ui::LoadingBar>(res::loading::kFullBar);
    bar->setName("load_bar");
    bar->setLocalZ(kBarZ);
    bar->setPosition(barPosition + Vec2{0, 4.5f});
    bar->setPercent(0);

    // The tip is placed from the bar's final position, so the bar must be set first. A bar 20 high
    // puts the tip 35 below it.
    add<ui::ImageView>(res::loading::kTip)->setPosition(bar->position() - Vec2{0, bar->size().height + 15});
}

// The steps capture `this`, so `whileAlive` ties them to the layer in case it goes before the
// delay is over.
void LoadLayer::later(float delay, Callback step) {
    ThreadUtil::getInstance().execDelayMethod(delay, whileAlive(this, std::move(step)));
}

void LoadLayer::updateAudioRes() {
    later(kPause, [this] {
        DataMapConfig::getInstance().init();
        updatePicRes(1);
    });
}

void LoadLayer::updatePicRes(int step) {
    later(0, [this, step] {
        ResManager::getInstance().preLoadData(bar, step);
        // Steps run from 1 to `kPreloadSteps` inclusive: if that were 3, the loads would be 1, 2
        // and 3, then the pause before `updateOtherInfo`.
        if (step < ResManager::kPreloadSteps)
            updatePicRes(step + 1);
        else
            later(kPause, [this] { updateOtherInfo(); });
    });
}

void LoadLayer::updateOtherInfo() {
    CustomsConfig::getInstance().saveDefaultPassInfo();
    CustomsConfig::getInstance().saveGoodsInfo();
    AudioPlayer::getInstance().initState();
    signIn();
    reportFirstLoad();
    applyHostSoundMode();
    // Raised before the hall opens; until then `updateTimeDesc` at full energy does not set
    // `ExitGameCheck`.
    CustomsManager::getInstance().updateTempData(TempDataType::DataLoaded, true);
    SceneManager::getInstance().replaceScene(SceneType::Hall);
}

} // namespace vork
