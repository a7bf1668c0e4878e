/*
 * Holds the rules for what a level pays out and how much of it was collected. The cards use
 * isPaidOut to decide whether to show a kind and spoilsOf for the number, while credit changes the
 * balance.
 */
#include "screens/result/Spoils.h"

#include "data/GameDataManager.h"
#include "shell/CustomsManager.h"

namespace vork {

bool isPaidOut(LotteryAwardType kind, int level) {
    constexpr int kFirstPayingLevel = 2;
    constexpr int kFirstXiancaoLevel = 7;
    constexpr int kFirstXianguoLevel = 22;
    if (kind == LotteryAwardType::Xianguo)
        return level >= kFirstXianguoLevel;
    // Any kind other than the two roses pays from level 2. At level 7 diamonds and Xiancao pay
    // out, but Xianguo does not.
    return level >= (kind == LotteryAwardType::Xiancao ? kFirstXiancaoLevel : kFirstPayingLevel);
}

int spoilsOf(LotteryAwardType kind) {
    const CustomsManager& session = CustomsManager::getInstance();
    switch (kind) {
    case LotteryAwardType::Diamond: return session.number(TempDataType::CollectedDiamonds);
    case LotteryAwardType::Xiancao: return session.number(TempDataType::CollectedXiancao);
    case LotteryAwardType::Xianguo: return session.number(TempDataType::CollectedXianguo);
    case LotteryAwardType::Power: return 1;
    default: return 0;
    }
}

void credit(LotteryAwardType kind, int amount) {
    // A kind that is not a currency finds no prize entry and is ignored.
    if (const CurrencyPrize* currency = findCurrencyPrize(kind))
        GameDataManager::getInstance().add(currency->key, amount);
}

} // namespace vork
