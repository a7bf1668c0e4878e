/*
 * Reads and changes number lists with one entry per level, which the user data keeps as text under
 * a key each. The queries parse a whole list, while the updates go through updateList, which
 * parses the list, replaces one number and stores all of it again.
 */
#include "data/GameDataManager.h"

namespace vork {
namespace {

void updateList(UserData& user, UserDataKey key, int level, int value) {
    std::vector<int> list = splitNumbers(user.read(key));
    // Levels count from 1. A level outside the stored list changes nothing, so a list never grows
    // here and an empty one stays empty.
    if (level < 1 || level > std::ssize(list))
        return;
    // With "5,6,7" stored, level 2 and value 9 give "5,9,7".
    list[static_cast<std::size_t>(level - 1)] = value;
    user.set(key, joinNumbers(list));
}

} // namespace

std::vector<int> GameDataManager::queryTheLevelDiffWeight() {
    return splitNumbers(getUserData(UserDataKey::FmissionW));
}

std::vector<int> GameDataManager::queryTheLevelDiffDown() {
    return splitNumbers(getUserData(UserDataKey::FmissionD));
}

std::vector<int> GameDataManager::queryTheLevelDiffStandard() {
    return splitNumbers(getUserData(UserDataKey::FmissionS));
}

std::vector<int> GameDataManager::queryTheLevelDiffSkill() {
    return splitNumbers(getUserData(UserDataKey::FmissionSkill));
}

std::vector<int> GameDataManager::queryTheLevelDiffBullet() {
    return splitNumbers(getUserData(UserDataKey::FmissionBullet));
}

void GameDataManager::updateTheLevelDiffWeight(int level, int value) {
    updateList(user, UserDataKey::FmissionW, level, value);
}

void GameDataManager::updateTheLevelDiffSkill(int level, int value) {
    updateList(user, UserDataKey::FmissionSkill, level, value);
}

void GameDataManager::updateTheLevelDiffBullet(int level, int value) {
    updateList(user, UserDataKey::FmissionBullet, level, value);
}

} // namespace vork
