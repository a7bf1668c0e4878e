/*
 * Reads and changes a prop's saved values through the keys in its `kProps` row, so the four props
 * share one code path.
 */
#include "level/props/Prop.h"

#include "data/GameDataManager.h"
#include "shell/CommanUtil.h"

#include <algorithm>

namespace vork {

int Prop::stock() const {
    return GameDataManager::getInstance().number(countKey);
}

bool Prop::isUnlocked() const {
    const std::string codes = GameDataManager::getInstance().getUserData(UserDataKey::GameSwitch);
    return CommanUtil::checkStrContain(codes, std::to_string(unlockCode));
}

void Prop::grantFree(int count) const {
    auto& data = GameDataManager::getInstance();
    data.add(countKey, count);
    data.setFlag(freeKey, true);
}

// Level 12 gives the bullet; level 13 matches no row and gives null.
const Prop* propIntroducedOn(int level) {
    const auto found = std::ranges::find(kProps, level, &Prop::level);
    return found == kProps.end() ? nullptr : &*found;
}

} // namespace vork
