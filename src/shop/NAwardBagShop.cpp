/*
 * Draws five prizes when the chest is built and pays them out at most once. Confirming empties
 * `goods` in the base class and comes back from PayManager as `closeView`, which lifts the cover,
 * gives every prize and leaves on a timer. Refusing runs `closeDialog`, which shows a new covered
 * prize and leaves without crediting any. Both paths read or replace the `awards` that `initViews`
 * stored.
 */
#include "shop/NAwardBagShop.h"

#include "lottery/LotteryManager.h"
#include "screens/common/PrizeCard.h"
#include "screens/common/PrizeFlight.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "shell/ResourceNames.h"
#include "shop/OfferRules.h"

namespace vork {
namespace {

/// Long enough for the cover to lift and the prizes to land.
constexpr float kPayOutSeconds = 2.2f;

HeaderCounter counterOf(const CurrencyPrize& prize) {
    switch (prize.type) {
    case LotteryAwardType::Xiancao: return HeaderCounter::Xiancao;
    case LotteryAwardType::Xianguo: return HeaderCounter::Xianguo;
    case LotteryAwardType::Diamond: return HeaderCounter::Diamonds;
    default: return HeaderCounter::Energy;
    }
}

PrizeFlight flightOf(const CurrencyPrize& prize) {
    // Energy pictures grow from 0.14 to 0.28 and end at 0.14; the others go from 0.5 to 1 and
    // back.
    const bool isEnergy = counterOf(prize) == HeaderCounter::Energy;
    const float scale = isEnergy ? 0.14f : 0.5f;
    return {.picture = prize.flyPicture,
            .startScale = scale,
            .grownScale = 2 * scale,
            .arrivalScale = scale,
            .holdSeconds = 0.1f,
            .flightSeconds = 0.5f};
}

} // namespace

NAwardBagShop::NAwardBagShop() : OfferPopup(res::layout::kAwardChest, Goods::AwardChest) {}

void NAwardBagShop::initViews() {
    opener = CustomsManager::getInstance().getTempLayer();
    addShadows(this, {"title"});

    LotteryManager& lottery = LotteryManager::getInstance();
    lottery.clearSpecialSkills();
    for (std::size_t index = 0; index < kPrizeCount; ++index) {
        const LotteryAward drawn = lottery.getNewLotteryAward();
        showPrize(index, index == kHidden ? hiddenPrize(drawn, false) : doubledPrize(drawn));
    }
}

Node* NAwardBagShop::item(std::size_t index) {
    return find("item_" + std::to_string(index + 1));
}

void NAwardBagShop::showPrize(std::size_t index, const LotteryAward& award) {
    awards[index] = award;
    showPrizeOnCard(*item(index), award);
    Node* icon = item(index)->find("item_icon");
    icon->setPosition(icon->position() + prizeOffset(award));
    // A hero is wider than its card.
    if (award.skillColor())
        item(index)->setLocalZ(1);
}

void NAwardBagShop::closeView() {
    LayerManager::getInstance().lowerOpenFlag(*this);
    liftCover(0.5f, [this] {
        for (std::size_t index = 0; index < kPrizeCount; ++index)
            givePrize(index);
    });
    // Runs beside the fade, not after it. Fade, hold and flight take 0.5 + 0.1 + 0.5 = 1.1 seconds
    // of the 2.2. Currency is credited on arrival, so this delay must outlast the flights.
    panel()->runAfter(kPayOutSeconds, [this] { leave(); });
}

void NAwardBagShop::closeDialog() {
    // `take()` empties the same field, so a press on close during the payout ends here, as does a
    // second press on close.
    if (!std::exchange(goods, std::nullopt))
        return;
    showPrize(kHidden, hiddenPrize(LotteryManager::getInstance().getNewLotteryAward(), true));
    liftCover(1.5f, [this] { leave(); });
}

void NAwardBagShop::liftCover(float seconds, Callback then) {
    find("item_five_bg")->runAction(act::sequence({act::fadeOut(seconds), act::call(std::move(then))}));
}

void NAwardBagShop::givePrize(std::size_t index) {
    const CurrencyPrize* prize = awards[index].currency();
    // Skills and other prizes without a currency are credited at once, with no flight.
    if (!prize)
        return LotteryManager::addLotteryAwardToAccount(awards[index]);

    const Vec2 from = item(index)->find("item_icon")->worldPosition();
    // Without a won screen there is no counter to aim at, so the picture ends where it began and
    // the credit still follows.
    const Vec2 to = wonScreen() ? wonScreen()->getThingPoint(counterOf(*prize)) : from;
    flyPrize(*this, flightOf(*prize), from, to, [this, index] {
        LotteryManager::addLotteryAwardToAccount(awards[index]);
        if (wonScreen())
            wonScreen()->refreshView();
    });
}

void NAwardBagShop::leave() {
    close();
    if (wonScreen())
        wonScreen()->dealCollEffect();
}

} // namespace vork
