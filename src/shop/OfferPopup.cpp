/*
 * Binds both buttons before a subclass fills the view; `take` empties `goods` before granting, so
 * a second press grants nothing.
 */
#include "shop/OfferPopup.h"

namespace vork {

void OfferPopup::build() {
    bind("close", [this] { closeDialog(); });
    bind("assure_btn", [this] { take(); });
    initViews();
    popIn(panel());
}

void OfferPopup::take() {
    if (const std::optional<Goods> taken = std::exchange(goods, std::nullopt))
        PayManager::getInstance().takeOffer(this, SourceLayer::Bag, *taken);
}

} // namespace vork
