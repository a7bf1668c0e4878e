/*
 * Fills the bag popups and records a refused first gift. Each constructor hands the base class a
 * layout and the goods that its confirm button gives. `BagShopLayer` starts without goods, so its
 * confirm button does nothing until `setDialogType` has matched a card in the table. Its close
 * button goes through `closeDialog`, which reports the refusal of the new player's card before
 * closing.
 */
#include "shop/GiftBags.h"

#include "data/GameDataManager.h"
#include "engine/ui/ImageView.h"
#include "screens/common/Countdown.h"
#include "shell/AnalyseDataManager.h"
#include "shell/CustomsManager.h"
#include "shell/ResourceNames.h"

#include <algorithm>

namespace vork {
namespace {

struct BagCard {
    LayerType type;
    const char* picture;
    Goods goods;
};

constexpr BagCard kBagCards[] = {
    {LayerType::VipBag, "ui/bag_layer/bag_vip_cnt.png", Goods::VipBag},
    {LayerType::ChangSaleBag, "ui/bag_layer/bag_chang_cnt.png", Goods::ChangSaleBag},
    {LayerType::LimitSaleBag, "ui/bag_layer/bag_limit_cnt.png", Goods::LimitSaleBag},
    {LayerType::NewPlayerBag, "ui/bag_layer/bag_first_cnt.png", Goods::FirstChargeBag},
    {LayerType::ExpBag, "ui/bag_layer/bag_exp_cnt.png", Goods::ExpBag},
};

/// Keeps the time left in the text, and takes the button away when the sale is over.
void runSaleCountdown(ui::Text* countdown, Node* confirmButton) {
    countdown->setVisible(true);
    addShadow(countdown, 1);
    // Both raw pointers are held by the schedule, so the button has to live as long as the
    // countdown keeps running.
    const auto updateTime = [countdown, confirmButton] {
        countdown->setText(saleCountdownText());
        if (!CustomsManager::getInstance().flag(TempDataType::SaleRunning))
            confirmButton->setVisible(false);
    };
    countdown->schedule("updateTime", 1, updateTime, 0.1f);
}

} // namespace

ChangSaleBagShop::ChangSaleBagShop() : OfferPopup(res::layout::kChangSaleBag, Goods::ChangSaleBag) {}

void ChangSaleBagShop::initViews() {
    addShadows(this, {"name1", "num1", "name4", "num4"}, 1);
}

HitLevelBagShop::HitLevelBagShop() : OfferPopup(res::layout::kHitLevelBag, Goods::HitLevelBag) {}

LimitSaleBagShop::LimitSaleBagShop() : OfferPopup(res::layout::kLimitSaleBag, Goods::LimitSaleBag) {}

void LimitSaleBagShop::initViews() {
    addShadows(this, {"name1", "num1", "name2", "num2", "name3", "num3", "name4", "num4", "ptip1", "ptip2", "ptip3"},
               1);
    runSaleCountdown(find<ui::Text>("limit_time"), confirmButton());
}

BagShopLayer::BagShopLayer() : OfferPopup(res::layout::kGiftBag, std::nullopt) {}

void BagShopLayer::initViews() {
    // Hidden for every card at first. `setDialogType` shows it again for the limited sale, so it
    // has to run after this.
    find("time_tip")->setVisible(false);
}

void BagShopLayer::setDialogType(LayerType type) {
    const BagCard* card = std::ranges::find(kBagCards, type, &BagCard::type);
    // An unmatched type returns before `goods` is touched, so a fresh dialog keeps its empty
    // goods.
    if (card == std::end(kBagCards))
        return;
    goods = card->goods;
    find<ui::ImageView>("cnt")->setPicture(card->picture);
    if (type == LayerType::LimitSaleBag)
        runSaleCountdown(find<ui::Text>("time_tip"), confirmButton());
    isFirstGift = type == LayerType::NewPlayerBag;
    if (isFirstGift)
        CustomsManager::getInstance().updateTempData(TempDataType::DailyPopupsPending, false);
}

void BagShopLayer::closeDialog() {
    if (isFirstGift)
        reportFirstGiftDeclined();
    close();
}

void reportFirstGiftDeclined() {
    GameDataManager& data = GameDataManager::getInstance();
    // Nonzero once the gift was declined here or `markFirstGift` in PayManager has run, so closing
    // the card again reports nothing.
    if (data.number(UserDataKey::FirstChargeOperate) != 0)
        return;
    AnalyseDataManager::reportCustomEvent(analytics::event::kFirstCharge,
                                          StringMap{{"operate", "close"}, {"result", "no"}});
    data.setFlag(UserDataKey::FirstChargeOperate, true);
}

} // namespace vork
