#include "screens/hall/SetLayer.h"

#include "host/JniDataManager.h"
#include "screens/hall/GiftPage.h"
#include "shell/ResourceNames.h"

namespace vork {

SetLayer::SetLayer() : Popup(res::layout::kSettings) {}

void SetLayer::build() {
    bindClose("close");
    bind("st_story", [] { LayerManager::getInstance().replaceLayerByScene(LayerType::Story); });
    bind("music_switch", [this] { musicChangeEvent(); });
    bind("voice_switch", [this] { voiceChangeEvent(); });
    bind("link_phone", [] { JniDataManager::getInstance().callGamePhone(); })->setTouchEnabled(true);
    addShadows(this, {"id_label", "qq_label", "appname", "link_phone_label", "version", "link_phone", "qq_no", "uid"},
               1);
    initViewData();
    openAsDialog(find("bgRoot"));
}

void SetLayer::initViewData() {
    GameDataManager& data = GameDataManager::getInstance();
    find<ui::Text>("version")->setText("V" + JniDataManager::getInstance().getSystemVersion());
    find<ui::Text>("link_phone")->setText(data.getUserData(UserDataKey::GamePhone));
    find<ui::Text>("uid")->setText(data.getUserData(UserDataKey::Id));
    showSwitches();
}

void SetLayer::showSwitches() {
    const AudioPlayer& audio = AudioPlayer::getInstance();
    find("music_switch")->find("no")->setVisible(!audio.isBgMusicOn);
    find("voice_switch")->find("no")->setVisible(!audio.isSoundOn);
}

void SetLayer::musicChangeEvent() {
    AudioPlayer& audio = AudioPlayer::getInstance();
    if (audio.isBgMusicOn) {
        audio.stopBG();
    } else {
        audio.isBgMusicOn = true;
        audio.playBG();
    }
    GameDataManager::getInstance().setFlag(UserDataKey::MusicSwitcher, audio.isBgMusicOn);
    showSwitches();
}

void SetLayer::voiceChangeEvent() {
    AudioPlayer& audio = AudioPlayer::getInstance();
    audio.isSoundOn = !audio.isSoundOn;
    GameDataManager::getInstance().setFlag(UserDataKey::SoundSwitcher, audio.isSoundOn);
    showSwitches();
}

void SetLayer::openGiftPage() {
    vork::openGiftPage();
}

void SetLayer::openFeedbackPage() {
    JniDataManager::getInstance().openFeedBack();
}

} // namespace vork
