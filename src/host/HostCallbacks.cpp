#include "host/JniDataManager.h"

#include "data/GameDataManager.h"
#include "data/UserKeys.h"
#include "host/ResManager.h"
#include "shell/CustomsManager.h"

namespace vork {
namespace {

constexpr std::size_t kLongestPushedValue = 102'399;

bool keyHas(UserDataKey key, UserKey::Trait trait) {
    const UserKey* row = findUserKey(key);
    return row && row->has(trait);
}

/// What a balance is set to: the number that the text begins with, as the game reads it, written as the game writes
/// an amount. A save holding any other text for an amount is one that the game could not have written, which its next
/// start would take for a damaged one.
std::string balanceFrom(UserDataKey key, const std::string& text) {
    return findUserKey(key)->mendedAmount(text).value_or(text);
}

void applyPush(UserDataKey key, PushOp op, const std::string& value) {
    auto& data = GameDataManager::getInstance();
    const bool isBalance = keyHas(key, UserKey::kHostCounts);
    // An amount that does not fit an int counts as the nearest that does. The store adds without a floor, so a
    // negative amount may leave a negative balance; only a subtraction stops at 0.
    if (isBalance && op == PushOp::Add)
        data.add(key, toInt(value));
    else if (isBalance && op == PushOp::Subtract)
        data.subtract(key, toInt(value));
    else if (isBalance && op == PushOp::Set)
        data.updateUserData(key, balanceFrom(key, value));
    else if (!isBalance && keyHas(key, UserKey::kHostSets))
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
