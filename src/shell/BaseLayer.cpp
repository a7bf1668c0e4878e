#include "shell/BaseLayer.h"

#include "shell/LayerManager.h"

namespace vork {

bool BaseLayer::init() {
    setKeyboardEnabled(true);
    return true;
}

void BaseLayer::onCleanup() {
    // A popup that is removed by itself has lost its parent by now; whoever removed it sees to its flag.
    if (openedAs && parent())
        LayerManager::getInstance().lowerOpenFlag(*this);
}

} // namespace vork
