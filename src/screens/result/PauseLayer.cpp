/*
 * Runs the pause dialog and carries out the player's choice. Both close buttons resume the level.
 * Restarting reports the old attempt as lost, sets the level up again and charges for the new
 * attempt; giving up ends the level and opens the lost screen in the parent root. Both of these
 * first ask PassManager whether the level is already decided.
 */
#include "screens/result/PauseLayer.h"

#include "data/GameDataManager.h"
#include "level/PassManager.h"
#include "screens/common/AudioSwitches.h"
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
    bindMusicSwitch(find<ui::Widget>("pause_music"), [] { AudioPlayer::getInstance().playWarBG(); });
    bindSoundSwitch(find<ui::Widget>("pause_sound"));
    addShadows(this, {"pause_power", "level_name"}, 1);
    addShadows(this, {"pause_title"});

    find<ui::Text>("pause_power")->setText(GameDataManager::getInstance().getLevelNormalInfo(LevelDataKey::Power));
    showLevelName(*this);
    openAsDialog(find("bgRoot"));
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
    // The attempt has not been ended yet, so a player short of energy keeps it while the shop is
    // open.
    if (!canAffordReplay())
        return openEnergyShop(PaySourceType::Pause);

    // beginGame and changeMap prepare the next attempt, so the old one's summary goes out before
    // them.
    submitSummaryInfo(LevelEnding::GaveUp);
    close();
    GameDataManager::getInstance().beginGame();
    level.changeMap();
    // The old attempt is reported as failed before payForReplay reports the start of the new one.
    AnalyseDataManager::failTask(CustomsManager::getInstance().currentLevel(), "PAUSE_REBEGIN");
    payForReplay();
}

void PauseLayer::pressBackToHallButton() {
    PassManager& level = PassManager::getInstance();
    if (level.isDecided())
        return pressContinueGameButton();
    CustomsManager& session = CustomsManager::getInstance();
    level.giveUp();
    // countLoss reads this reason as the lost screen opens, so it is stored before that layer is
    // put up.
    session.updateTempData(TempDataType::FailReason, FailReason::GaveUp);
    reportFirstAttempt("give_up");
    LayerManager::getInstance().replaceLayer(parentRoot.get(), LayerType::GameFail);
    AnalyseDataManager::failTask(session.currentLevel(), "PAUSE_GIVE_UP");
    closeWithSound(SoundType::BackToHall);
}

} // namespace vork
