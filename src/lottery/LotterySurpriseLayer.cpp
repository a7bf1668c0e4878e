/*
 * Presents a surprise currency prize on a card and hands control back to the box screen when it is
 * confirmed. The input comes through shared state: CustomsManager holds the opener, the box number
 * and the icon's starting point, and LotteryManager the last surprise award. prepare accepts only
 * a currency award, and build depends on that because it dereferences currency(). The crediting is
 * left to showSurpriseEffect.
 */
#include "lottery/LotterySurpriseLayer.h"

#include "data/GameDataManager.h"
#include "engine/scene/Sprite.h"
#include "lottery/BaoXiangLayer.h"
#include "lottery/LotteryManager.h"
#include "shell/CustomsManager.h"
#include "shell/ParticleManager.h"
#include "shell/ResourceNames.h"

namespace vork {
namespace {

constexpr int kFlyingIconZ = 111;

/// Keeps the plus sign and the digits after it near the middle of the card.
float signMargin(int amount) {
    // More digits need more width, so the left margin shrinks: 5 gets 75, 25 gets 38, 250 gets 17
    // and 1000 gets 3.
    return amount < 10 ? 75 : amount < 100 ? 38 : amount < 1000 ? 17 : 3;
}

/// The taller titles stand higher.
float titleMarginShare(LotteryAwardType type) {
    return type == LotteryAwardType::Xiancao ? 5.f / 6 : type == LotteryAwardType::MaxPower ? 4.f / 5 : 1;
}

} // namespace

LotterySurpriseLayer::LotterySurpriseLayer() : Popup(res::layout::kLotterySurprise) {}

bool LotterySurpriseLayer::prepare() {
    const CustomsManager& session = CustomsManager::getInstance();
    openerLayer = session.getTempLayer();
    boxIndex = session.getTempIntValue();
    // Before any surprise has been drawn the default award has type None, so currency() is null
    // and prepare returns false.
    surpriseAward = LotteryManager::getInstance().getTempAward().value_or(LotteryAward{});
    return surpriseAward.currency() != nullptr;
}

void LotterySurpriseLayer::build() {
    // It opens inside a layout that has already been fitted to the window.
    layoutRoot()->setScale(1);
    layoutRoot()->setPosition(0, 0);

    bind("bxs_assure", [this] { pressAssureEvent(); });
    addShadows(this, {"bxs_award_tip"}, 1);
    initViewData(*surpriseAward.currency());
    reLayoutTitleView();
    enterSceneAnim(*surpriseAward.currency());
}

void LotterySurpriseLayer::initViewData(const CurrencyPrize& prize) {
    find<ui::ImageView>("bgRoot")->setPicture(prize.surpriseBackground);
    find<ui::ImageView>("bxs_title")->setPicture(prize.surpriseTitle);
    find<ui::Text>("bxs_award_tip")->setText(GameDataManager::getInstance().getChineseWord(prize.surpriseTip));
    find<ui::AtlasText>("bxs_award_num")->setText(std::to_string(surpriseAward.awardNum));
}

void LotterySurpriseLayer::reLayoutTitleView() {
    auto* title = find<ui::Widget>("bxs_title");
    Insets margin = title->margin();
    // This scales the margin it finds, so a second call would shrink it again; the sign's left
    // margin below is set outright.
    margin.top *= titleMarginShare(surpriseAward.awardType);
    title->setMargin(margin);

    auto* sign = find<ui::Widget>("bxs_add_icon");
    margin = sign->margin();
    margin.left = signMargin(surpriseAward.awardNum);
    sign->setMargin(margin);
}

void LotterySurpriseLayer::enterSceneAnim(const CurrencyPrize& prize) {
    const Node* seat = find("bxs_award_icon");
    ParticleManager::getInstance().exeCusParticle(seat->parent(), res::particle::kSurpriseStars, seat->position());

    auto* icon = add<Sprite>(prize.surpriseIcon);
    icon->setLocalZ(kFlyingIconZ);
    icon->setScale(0.2f);
    // showSurprisePage stored the place of the box's icon here, so the prize seems to come out of
    // its box.
    icon->setPosition(CustomsManager::getInstance().getTempPoint());
    icon->runAction(act::spawn({act::moveTo(1, seat->worldPosition()), act::scaleTo(1, 0.45f)}));

    Node* card = find("bgRoot");
    card->setScale(0);
    card->runAction(act::scaleTo(1.3f, 0.9f).eased(ease::backOut()));
}

void LotterySurpriseLayer::pressAssureEvent() {
    close();
    // If the opener is empty or another kind of layer, the cast gives null and the popup just
    // closes.
    if (auto* boxes = dynamic_cast<BaoXiangLayer*>(openerLayer.get()))
        boxes->showSurpriseEffect(boxIndex);
}

} // namespace vork
