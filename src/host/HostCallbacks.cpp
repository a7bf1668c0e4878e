#include "host/JniDataManager.h"

#include "data/GameDataManager.h"
#include "data/UserKeys.h"
#include "host/ResManager.h"
#include "shell/CustomsManager.h"

#include <cstdint>

namespace vork {
namespace {

constexpr std::size_t kLongestPushedValue = 102'399;

bool keyHas(UserDataKey key, UserKey::Trait trait) {
    const UserKey* row = findUserKey(key);
    return row && row->has(trait);
}

/// Adds an amount that may be negative or too large for an int: the balance stops at 0 and at the largest int.
void addSaturating(UserDataKey key, int amount) {
    auto& data = GameDataManager::getInstance();
    if (amount >= 0)
        data.add(key, amount);
    else
        data.subtract(key, clampToInt(-static_cast<std::int64_t>(amount)));
}

void applyPush(UserDataKey key, PushOp op, const std::string& value) {
    auto& data = GameDataManager::getInstance();
    const bool isBalance = keyHas(key, UserKey::kHostCounts);
    if (isBalance && op == PushOp::Add)
        addSaturating(key, toInt(value));
    else if (isBalance && op == PushOp::Subtract)
        addSaturating(key, clampToInt(-static_cast<std::int64_t>(toInt(value))));
    else if (isBalance ? op == PushOp::Set : keyHas(key, UserKey::kHostSets))
        data.updateUserData(key, value);
}

} // namespace

void JniDataManager::updateUserInfo(int key, int op, const std::string& value) {
    auto& documents = ResManager::getInstance();
    if (!documents.isUserDocumentLoaded())
        return;
    applyPush(static_cast<UserDataKey>(key), static_cast<PushOp>(op), value.substr(0, kLongestPushedValue));
    documents.commitDataToFile(kUserDocument);
}

std::string JniDataManager::queryUserInfo(int key) {
    return keyHas(static_cast<UserDataKey>(key), UserKey::kHostReads) ? getUserData(key) : "";
}

void JniDataManager::updateGameStep(const std::string& steps) {
    if (ResManager::getInstance().isUserDocumentLoaded())
        GameDataManager::getInstance().updateGameStep(steps);
}

void JniDataManager::updateSouceStatus(int mode) {
    CustomsManager::getInstance().updateTempData(TempDataType::SoundMode, Value(mode));
}

void JniDataManager::reportPayMode(int mode) {
    CustomsManager::getInstance().updateTempData(TempDataType::PriceMode, Value(mode));
}

std::string JniDataManager::getUserData(int key) {
    return GameDataManager::getInstance().getUserData(static_cast<UserDataKey>(key));
}

} // namespace vork
