/*
 * Tells the analytics service what a draw gave. An amount goes out as two calls, the draw's event
 * and the coin gain, a skill as one event, and an award of type None as nothing. Balances and
 * levels are read at the moment of the call, so the reported balance includes the prize only if it
 * has been credited before.
 */
#include "data/GameDataManager.h"
#include "lottery/LotteryManager.h"
#include "shell/AnalyseDataManager.h"

namespace vork {
namespace {

/// Only red roses are reported with the real price of the keys.
constexpr int kNominalKeyPrice = 150;

void reportAmount(const CurrencyPrize& prize, const LotteryAward& award, bool bought) {
    // A prize of 10 Xiancao is reported as type Goods_XianCao with the amount XianCao_10.
    GameDataManager& data = GameDataManager::getInstance();
    const int keyPrice = prize.type == LotteryAwardType::Xiancao
                             ? GameDataManager::getTheNumOfDiamondToKey(data.number(UserDataKey::PassLevel))
                             : kNominalKeyPrice;
    AnalyseDataManager::reportCustomEvent(analytics::event::kLottery,
                                          {{"Uid", data.getUserData(UserDataKey::Id)},
                                           {"Degree", std::to_string(keyPrice)},
                                           {"Goods_Type", prize.reportedType},
                                           {"Goods_Num", prize.reportedAmount + std::to_string(award.awardNum)},
                                           {"Surprise", award.surpriseFlag ? "True" : "False"},
                                           {"Category", bought ? "Diamond" : "Free"}});
    AnalyseDataManager::gainVirtualCoin(analytics::reason::kLottery, std::string(prize.analyticsWord), award.awardNum,
                                        data.number(prize.key));
}

void reportSkill(const LotteryAward& award) {
    GameDataManager& data = GameDataManager::getInstance();
    // An award can have a role's type without naming one of its skills; skill() is then null and
    // the name goes out empty.
    const std::string name = award.skill() ? award.skill()->reportName() : "";
    // This is the reached level, not a skill's: at level 20, Skill_Level is the skill's name
    // followed by _20.
    const std::string level = data.getUserData(UserDataKey::PassLevel);
    AnalyseDataManager::reportCustomEvent(analytics::event::kRoleActivated,
                                          {{"Uid", data.getUserData(UserDataKey::Id)},
                                           {"PassLevel", level},
                                           {"Lottery_No", data.getUserData(UserDataKey::LotteryTotalNum)},
                                           {"Skill_Name", name},
                                           {"Skill_Level", name + "_" + level}});
}

} // namespace

void LotteryManager::reportLotteryMessage(const LotteryAward& award) const {
    // reInitAwardInfo clears buyFlag, so a paid draw must set it after that call and before this
    // one to be reported as paid.
    if (const CurrencyPrize* prize = award.currency())
        reportAmount(*prize, award, buyFlag);
    else if (award.skillColor())
        reportSkill(award);
}

} // namespace vork
