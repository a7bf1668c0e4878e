/*
 * Both switches share one handler, which flips the `AudioPlayer` flag picked by a member pointer,
 * stores it and updates the mark.
 */
#include "screens/common/AudioSwitches.h"

#include "data/GameDataManager.h"
#include "screens/common/Widgets.h"
#include "shell/AudioPlayer.h"

namespace vork {
namespace {

void bindSwitch(ui::Widget* button, bool AudioPlayer::*isOn, UserDataKey key, std::function<void(bool)> changed) {
    Node* offMark = button->find("no");
    offMark->setVisible(!(AudioPlayer::getInstance().*isOn));
    // Captures by value, since the handler outlives this call.
    onRelease(button, [=] {
        bool& on = AudioPlayer::getInstance().*isOn;
        on = !on;
        GameDataManager::getInstance().setFlag(key, on);
        offMark->setVisible(!on);
        // Empty for the sound switch. It runs after the flag is set, so `playTune` starts with the
        // music already on.
        if (changed)
            changed(on);
    });
}

} // namespace

void bindMusicSwitch(ui::Widget* button, Callback playTune) {
    bindSwitch(button, &AudioPlayer::isBgMusicOn, UserDataKey::MusicSwitcher,
               [playTune](bool on) { on ? playTune() : AudioPlayer::getInstance().stopBG(); });
}

void bindSoundSwitch(ui::Widget* button) {
    bindSwitch(button, &AudioPlayer::isSoundOn, UserDataKey::SoundSwitcher, {});
}

} // namespace vork
