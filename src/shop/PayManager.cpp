/*
 * Turns goods into what the player receives. A table gives each entry a callback on the taking
 * screen, a list of credits and a finishing step, and `receivePayResult` runs them in that order
 * before saving the user's document. Goods without an entry credit nothing, but the save still
 * happens. The manager remembers one screen and its kind, and each `setSourceLayer` replaces both,
 * so a screen that expects a callback must register itself first.
 */
#include "shop/PayManager.h"

#include "data/FormatText.h"
#include "data/GameDataManager.h"
#include "host/JniDataManager.h"
#include "host/ResManager.h"
#include "level/props/PropManager.h"
#include "shell/AnalyseDataManager.h"
#include "shell/CommanUtil.h"

#include <algorithm>

namespace vork {
namespace {

using enum UserDataKey;

/// In place of a fixed amount: whatever the goods table lists for the goods.
constexpr int kListedAmount = -1;
constexpr int kMissingMaxEnergy = 20;

struct Credit {
    UserDataKey key;
    // `kListedAmount` stands for the number from the goods table; other values are added as they
    // are.
    int amount;
};

/// What some goods do, in this order.
struct Grant {
    Goods goods;
    // Null when no screen needs to be told; the credits are given all the same.
    void (OfferTaker::*callBack)();
    std::vector<Credit> credits;
    // Runs after the credits, so the balances it reads already include them. Null when nothing is
    // left to do.
    void (*finish)(int listedAmount) = nullptr;
};

GameDataManager& data() {
    return GameDataManager::getInstance();
}

// The balance is read at the time of the call, so the gain has to be credited beforehand.
void reportGain(const char* currency, int amount, UserDataKey balance) {
    AnalyseDataManager::gainVirtualCoin(analytics::reason::kShop, currency, amount, data().number(balance));
}

void announceDiamonds(int amount) {
    reportGain(analytics::currency::kDiamonds, amount, Diamond);
    JniDataManager::getInstance().showToast(formatText(data().getChineseWord(ChineseKey::ToastZuan), amount));
}

void finishSale(int diamonds) {
    // The sale's 3 extra maximum energy is already credited: with a maximum of 20 and 4 energy
    // left, the maximum is 23 by now and the energy becomes 23.
    data().updateUserData(Power, data().getUserData(MaxPower));
    reportGain(analytics::currency::kDiamonds, diamonds, Diamond);
}

void startVip(int) {
    data().setFlag(VipFlag, true);
    data().updateUserData(VipBeginTime, CommanUtil::currentTimeText());
}

void markFirstGift(int) {
    data().setFlag(FirstCharge, true);
    // An earlier answer is kept. Setting it here also keeps `reportFirstGiftDeclined` silent from
    // then on.
    if (data().number(FirstChargeOperate) == 0)
        data().setFlag(FirstChargeOperate, true);
}

void markExpBag(int) {
    data().setFlag(ExpFlag, true);
}

void refreshPropBar(int) {
    PropManager::getInstance().showPropNum();
}

void fillEnergy(int) {
    // Read before the fill, because the report needs the difference: 6 of 20 reports a gain of 14.
    const int before = data().number(Power);
    // `ensureMaxEnergy` stores a missing maximum, so the next line can read `MaxPower` directly.
    data().updateUserData(Power, ensureMaxEnergy());
    reportGain(analytics::currency::kPower, saturatingSubtract(data().number(MaxPower), before), Power);
}

// No callback, so the shop that sold the pack isn't told by PayManager.
Grant diamondPack(Goods goods) {
    return {goods, nullptr, {{Diamond, kListedAmount}}, announceDiamonds};
}

Grant propPack(PropType type) {
    const Prop& prop = propOf(type);
    return {prop.pack, &OfferTaker::closeView, {{prop.countKey, prop.packSize}}, refreshPropBar};
}

// The table is built on the first call and then kept, so pointers and iterators into it stay
// valid.
const std::vector<Grant>& grants() {
    constexpr auto closeView = &OfferTaker::closeView;
    constexpr auto callEffect = &OfferTaker::callEffect;
    constexpr auto addStep = &OfferTaker::addStep;
    // clang-format off
    static const std::vector<Grant> table = {
        diamondPack(Goods::DiamondPack1), diamondPack(Goods::OldDiamondPack1),
        diamondPack(Goods::DiamondPack2), diamondPack(Goods::OldDiamondPack2),
        diamondPack(Goods::DiamondPack3), diamondPack(Goods::OldDiamondPack3),
        diamondPack(Goods::DiamondPack4), diamondPack(Goods::OldDiamondPack4),
        diamondPack(Goods::DiamondPack5), diamondPack(Goods::OldDiamondPack5),

        propPack(PropType::Refresh), propPack(PropType::RemoveOne), propPack(PropType::Bullet), propPack(PropType::Skill),

        {Goods::LimitSaleBag,  closeView,  {{Diamond, kListedAmount}, {PropChangeNum, 1}, {PropClearNum, 1},
                                            {PropRefreshNum, 1}, {PropSkillNum, 1}, {MaxPower, 3}}, finishSale},
        {Goods::VipBag,        closeView,  {{Diamond, kListedAmount}, {MaxPower, 5}, {Key, 3}}, startVip},
        {Goods::NewPlayerBag,  closeView,  {{Diamond, kListedAmount}, {MaxPower, 5}}, markFirstGift},
        {Goods::ChangSaleBag,  closeView,  {{Diamond, kListedAmount}, {PropRefreshNum, 1}, {PropSkillNum, 1}}, refreshPropBar},
        {Goods::ExpBag,        closeView,  {{Diamond, kListedAmount}, {PropRefreshNum, 1}}, markExpBag},
        {Goods::HitLevelBag,   closeView,  {{PropClearNum, 2}, {PropChangeNum, 2}, {PropSkillNum, 1}, {PropRefreshNum, 3}}},
        {Goods::LuckRoleBag,   callEffect, {{Xiancao, 388}, {Xianguo, 38}}},
        {Goods::RoleUnlockBag, callEffect, {{Xiancao, 388}, {Xianguo, 38}}},
        {Goods::StepBag,       addStep,    {{Diamond, 250}, {PropClearNum, 1}, {PropChangeNum, 1}}, refreshPropBar},
        {Goods::ContinueBag,   addStep,    {{Diamond, 250}, {PropClearNum, 1}, {PropChangeNum, 1}}},
        {Goods::EnergyFill,    nullptr,    {}, fillEnergy},

        // The screen gives all there is.
        {Goods::FiveSteps,         addStep,   {}},
        {Goods::PinUpBag,          closeView, {}},
        {Goods::AwardChest,        closeView, {}},
        {Goods::MaxEnergyIncrease, &OfferTaker::increaseMaxPowerEffect, {}},
    };
    // clang-format on
    return table;
}

void callBack(const Grant& grant, Node* layer, SourceLayer kind) {
    // The cast gives null for no screen, a screen that has died or one that is no `OfferTaker`.
    // The goods are still credited in each case.
    auto* taker = dynamic_cast<OfferTaker*>(layer);
    if (!taker || !grant.callBack)
        return;
    if (grant.goods == Goods::RoleUnlockBag && kind == SourceLayer::RoleList)
        taker->callUnlockEffect();
    else
        (taker->*grant.callBack)();
}

} // namespace

std::string ensureMaxEnergy() {
    // Only an empty text counts as missing; a stored zero stays zero.
    if (data().getUserData(MaxPower).empty())
        data().setNumber(MaxPower, kMissingMaxEnergy);
    return data().getUserData(MaxPower);
}

void PayManager::setSourceLayer(Node* layer, SourceLayer kind) {
    sourceLayer = layer;
    sourceKind = kind;
}

void PayManager::receivePayResult(Goods goods) {
    const int listedAmount = data().queryPayGoodsNum(Value(static_cast<int>(goods))).asInt();
    if (const auto grant = std::ranges::find(grants(), goods, &Grant::goods); grant != grants().end()) {
        // Comes before the credits, so an override that reads a balance here still sees the old
        // one. The remembered screen may close itself in this call; nothing below uses it.
        callBack(*grant, sourceLayer.get(), sourceKind);
        for (const Credit& credit : grant->credits)
            data().add(credit.key, credit.amount == kListedAmount ? listedAmount : credit.amount);
        if (grant->finish)
            grant->finish(listedAmount);
    }
    // One save covers all the credits above. What a screen adds later, such as the energy increase
    // at the end of its animation, comes after it.
    ResManager::getInstance().commitDataToFile(kUserDocument);
}

void PayManager::takeOffer(Node* layer, SourceLayer kind, Goods goods) {
    setSourceLayer(layer, kind);
    receivePayResult(goods);
}

} // namespace vork
