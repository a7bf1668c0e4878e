/*
 * Builds the settings popup, which ties its widgets to the story layer, the audio switches and the
 * platform calls of JniDataManager. The texts that depend on the player or the installed program
 * are written by initViewData before the dialog opens, so no layout placeholder is seen in them.
 */
#include "screens/hall/SetLayer.h"

#include "host/JniDataManager.h"
#include "screens/common/AudioSwitches.h"
#include "screens/hall/GiftPage.h"
#include "shell/ResourceNames.h"

namespace vork {

SetLayer::SetLayer() : Popup(res::layout::kSettings) {}

void SetLayer::build() {
    bindClose("close");
    bind("st_story", [] { LayerManager::getInstance().replaceLayerByScene(LayerType::Story); });
    bindMusicSwitch(find<ui::Widget>("music_switch"), [] { AudioPlayer::getInstance().playBG(); });
    bindSoundSwitch(find<ui::Widget>("voice_switch"));
    // The number is a text rather than a button, so touch is switched on for it explicitly.
    bind("link_phone", [] { JniDataManager::getInstance().callGamePhone(); })->setTouchEnabled(true);
    addShadows(this, {"id_label", "qq_label", "appname", "link_phone_label", "version", "link_phone", "qq_no", "uid"},
               1);
    initViewData();
    openAsDialog(find("bgRoot"));
}

void SetLayer::initViewData() {
    GameDataManager& data = GameDataManager::getInstance();
    find<ui::Text>("version")->setText("V" + JniDataManager::getInstance().getSystemVersion());
    const std::string phone = data.getUserData(UserDataKey::GamePhone);
    find<ui::Text>("link_phone")->setText(phone);
    // Without a number the contact line is left out, and its place stays empty.
    for (const char* part : {"link_phone_label", "link_phone"})
        find(part)->setVisible(!phone.empty());
    find<ui::Text>("uid")->setText(data.getUserData(UserDataKey::Id));
}

void SetLayer::openGiftPage() {
    // The qualifier selects the free function of the namespace. Without it the name would find
    // this member, which would call itself without end.
    vork::openGiftPage();
}

void SetLayer::openFeedbackPage() {
    JniDataManager::getInstance().openFeedBack();
}

} // namespace vork
