/*
 * Turns the lottery table into the two lists that the draws use, credits awards and cuts amounts
 * into parts. The lists are stored, so new table data or a new level has no effect on draws until
 * they are parsed again. Crediting and splitting are static and do not depend on the lists.
 */
#include "lottery/LotteryManager.h"

#include <algorithm>

#include "data/GameDataManager.h"
#include "shell/CommanUtil.h"
#include "shell/Random.h"

namespace vork {
namespace {

/// The reached level at which each surprise degree begins.
constexpr int kSurpriseDegreeStarts[kSurpriseDegreeCount] = {6, 12, 20, 26, 30, 40, 45, 50, 55, 60, 65, 70, 75, 80};

int partSize(int amount) {
    struct Band {
        int upTo;
        int size;
    };
    constexpr Band kBands[] = {{5, 1},    {9, 3},    {30, 5},   {80, 10},    {120, 20},
                               {200, 30}, {400, 50}, {600, 80}, {1000, 100}, {1500, 150}};
    constexpr int kLargestPart = 200;
    // The first band whose bound is not below the amount decides. For positive amounts the size
    // never exceeds the amount, which splitTheAward needs to get at least one part.
    for (const Band& band : kBands)
        if (amount <= band.upTo)
            return band.size;
    return kLargestPart;
}

} // namespace

LotteryManager::LotteryManager() {
    Random::getInstance().seedFromClock(CommanUtil::getCurrentTime() / 1000);
}

void LotteryManager::reInitAwardInfo() {
    buyFlag = false;
    const int level = GameDataManager::getInstance().number(UserDataKey::PassLevel);
    parseCurrentAwardData(level);
    parseCurrentSurpriseData(level);
}

void LotteryManager::parseCurrentAwardData(int level) {
    const bool hasOwnList = lotteryData.contains(prizeListKey(level));
    const int listLevel = hasOwnList ? level : std::clamp(level, kFirstLotteryLevel, kLastLotteryLevel);
    prizeList = parsePrizeList(textOf(lotteryData, prizeListKey(listLevel)));
}

void LotteryManager::parseCurrentSurpriseData(int level) {
    surpriseList = parsePrizeList(textOf(lotteryData, surpriseListKey(getLotterySurpriseDegree(level))));
}

int LotteryManager::getLotterySurpriseDegree(int level) {
    // Above level 81 there are no surprises. Otherwise the degree is the number of starts reached:
    // level 5 gives 0, level 12 gives 2 and level 80 gives 14.
    if (level > kLastLotteryLevel)
        return 0;
    return static_cast<int>(
        std::ranges::count_if(kSurpriseDegreeStarts, [level](int start) { return start <= level; }));
}

void LotteryManager::addLotteryAwardToAccount(const LotteryAward& award) {
    GameDataManager& data = GameDataManager::getInstance();
    // An award of type None matches neither branch and changes nothing; Box::payAll relies on
    // that.
    if (const CurrencyPrize* prize = award.currency())
        data.add(prize->key, award.awardNum);
    else if (const auto color = award.skillColor())
        data.unLockRoleSkill(*color, award.skillNo);
}

std::vector<int> LotteryManager::splitTheAward(int amount) {
    if (amount <= 0)
        return {};
    const int size = partSize(amount);
    std::vector<int> parts(static_cast<std::size_t>(amount / size), size);
    // The last part takes the remainder so that the sum is exact: 47 has part size 10 and gives
    // 10, 10, 10 and 17.
    parts.back() += amount % size;
    return parts;
}

} // namespace vork
