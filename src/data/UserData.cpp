/*
 * Reads and changes the player's values by the rules in each key's table row. Except for
 * ClientBoardMode, which the host answers, a key without a row reads as empty; changes to such
 * keys are ignored. Both set and the counters write through store, which holds Power to its
 * maximum.
 */
#include "data/UserData.h"

#include <algorithm>

#include "data/UserKeys.h"
#include "host/JniDataManager.h"
#include "shell/CommanUtil.h"

namespace vork {

std::string UserData::read(UserDataKey key) {
    if (key == UserDataKey::ClientBoardMode)
        return JniDataManager::getInstance().getClientTempData(static_cast<int>(key));
    const UserKey* row = findUserKey(key);
    if (!row)
        return {};
    if (const std::string& stored = values[row->storageKey]; !stored.empty())
        return stored;

    std::string fallback = key == UserDataKey::FlagDay ? CommanUtil::getSystemDate(0).asString() : row->fallback;
    // Without this trait the stored text stays empty, and a later read falls back again.
    if (row->has(UserKey::kKeepsFallback))
        values[row->storageKey] = fallback;
    return fallback;
}

void UserData::set(UserDataKey key, const std::string& text) {
    const UserKey* row = findUserKey(key);
    if (row && !row->has(UserKey::kList))
        store(*row, text);
}

void UserData::change(OperateType operation, UserDataKey key, int amount) {
    const UserKey* row = findUserKey(key);
    if (!row)
        return;
    if (row->has(UserKey::kList)) {
        // The first entry leaves a leading comma, as in ",lv5"; splitList drops the empty item
        // before it.
        values[row->storageKey] += (key == UserDataKey::KeyLevel ? ",lv" : ",") + std::to_string(amount);
    } else if (row->has(UserKey::kCounter)) {
        // Counts from the stored text and not from the fall-back: an empty one is 0.
        const int old = toInt(values[row->storageKey]);
        if (operation == OperateType::Add)
            store(*row, std::to_string(saturatingAdd(old, amount)));
        else if (operation == OperateType::Subtract)
            store(*row, std::to_string(std::max(0, saturatingSubtract(old, amount))));
    }
}

void UserData::store(const UserKey& row, const std::string& text) {
    if (row.key == UserDataKey::Power) {
        const std::string maximum = read(UserDataKey::MaxPower);
        // Adding 3 to a Power of 4 with a maximum of 5 stores 5.
        values[row.storageKey] = toInt(text) < toInt(maximum) ? text : maximum;
    } else {
        values[row.storageKey] = text;
    }
}

} // namespace vork
