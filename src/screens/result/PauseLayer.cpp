#include "screens/result/PauseLayer.h"

#include "data/GameDataManager.h"
#include "level/PassManager.h"
#include "screens/common/CurrencyHeader.h"
#include "screens/result/LevelReport.h"
#include "screens/result/Replay.h"
#include "screens/result/ResultScreen.h"
#include "shell/AnalyseDataManager.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "shell/ResourceNames.h"

namespace vork {

PauseLayer::PauseLayer() : Popup(res::layout::kPause) {}

void PauseLayer::build() {
    bind("closeButton", [this] { pressContinueGameButton(); });
    bind("pause_close", [this] { pressContinueGameButton(); });
    bind("pause_rebegin", [this] { pressReBeganButton(); });
    bind("pause_giveup", [this] { pressBackToHallButton(); });
    bind("pause_music", [this] { pressMusicButton(); });
    bind("pause_sound", [this] { pressSoundButton(); });
    addShadows(this, {"pause_power", "level_name"}, 1);
    addShadows(this, {"pause_title"});

    find<ui::Text>("pause_power")->setText(GameDataManager::getInstance().getLevelNormalInfo(LevelDataKey::Power));
    showLevelName(*this);
    showSwitches();
    openAsDialog(find("bgRoot"));
}

void PauseLayer::showSwitches() {
    const AudioPlayer& audio = AudioPlayer::getInstance();
    find("pause_music")->find("no")->setVisible(!audio.isBgMusicOn);
    find("pause_sound")->find("no")->setVisible(!audio.isSoundOn);
}

void PauseLayer::pressContinueGameButton() {
    PassManager::getInstance().onPauseClick(false);
    closeWithSound();
}

void PauseLayer::pressReBeganButton() {
    PassManager& level = PassManager::getInstance();
    if (level.isDecided())
        return pressContinueGameButton();
    AudioPlayer::getInstance().playSound(SoundType::Restart);
    if (!canAffordReplay())
        return openEnergyShop(PaySourceType::Pause);

    submitSummaryInfo(LevelEnding::GaveUp);
    close();
    GameDataManager::getInstance().beginGame();
    level.changeMap();
    AnalyseDataManager::failTask(CustomsManager::getInstance().currentLevel(), "PAUSE_REBEGIN");
    payForReplay();
}

void PauseLayer::pressBackToHallButton() {
    PassManager& level = PassManager::getInstance();
    if (level.isDecided())
        return pressContinueGameButton();
    CustomsManager& session = CustomsManager::getInstance();
    level.giveUp();
    session.updateTempData(TempDataType::FailReason, FailReason::GaveUp);
    reportFirstAttempt("give_up");
    LayerManager::getInstance().replaceLayer(parentRoot.get(), LayerType::GameFail);
    AnalyseDataManager::failTask(session.currentLevel(), "PAUSE_GIVE_UP");
    closeWithSound(SoundType::BackToHall);
}

void PauseLayer::pressMusicButton() {
    AudioPlayer& audio = AudioPlayer::getInstance();
    if (audio.isBgMusicOn) {
        audio.stopBG();
    } else {
        audio.isBgMusicOn = true;
        audio.playWarBG();
    }
    GameDataManager::getInstance().setFlag(UserDataKey::MusicSwitcher, audio.isBgMusicOn);
    showSwitches();
}

void PauseLayer::pressSoundButton() {
    AudioPlayer& audio = AudioPlayer::getInstance();
    audio.isSoundOn = !audio.isSoundOn;
    GameDataManager::getInstance().setFlag(UserDataKey::SoundSwitcher, audio.isSoundOn);
    showSwitches();
}

} // namespace vork
