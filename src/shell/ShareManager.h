#pragma once

#include "host/JniDataManager.h"

namespace vork {

/// Lets the player tell others about the game, through the host.
class ShareManager : public Singleton<ShareManager> {
public:
    void shareEvent() { JniDataManager::getInstance().appShare(); }
};

} // namespace vork
