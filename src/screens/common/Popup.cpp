/*
 * Takes a popup from loading to removal. Setting up stops at the first step that fails, so `build`
 * can count on a loaded layout.
 */
#include "screens/common/Popup.h"

#include "shell/LayerManager.h"

namespace vork {

bool Popup::init() {
    BaseLayer::init();
    if (!prepare())
        return false;
    rootWidget = addLayout(*this, layoutFile);
    if (!rootWidget)
        return false;
    build();
    return true;
}

void Popup::close() {
    // Removing the node directly would skip this and leave the popup's open flag up.
    LayerManager::getInstance().lowerOpenFlag(*this);
    removeFromParent();
}

void Popup::closeWithSound(SoundType sound) {
    AudioPlayer::getInstance().playSound(sound);
    close();
}

ui::Widget* Popup::bindClose(std::string_view name, SoundType sound) {
    return bind(name, [this, sound] { closeWithSound(sound); });
}

void Popup::openAsDialog(Node* panel, SoundType sound) {
    bounceIn(panel);
    AudioPlayer::getInstance().playSound(sound);
}

} // namespace vork
