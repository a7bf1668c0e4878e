/*
 * Enables the keyboard for a screen and, on cleanup, lowers a routed popup's open flag.
 */
#include "shell/BaseLayer.h"

#include "shell/LayerManager.h"

namespace vork {

bool BaseLayer::init() {
    setKeyboardEnabled(true);
    return true;
}

void BaseLayer::onCleanup() {
    if (openedAs)
        LayerManager::getInstance().lowerOpenFlag(*this);
}

} // namespace vork
