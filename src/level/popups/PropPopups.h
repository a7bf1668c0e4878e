#pragma once

#include "screens/common/Popup.h"
#include "shell/ResourceNames.h"
#include "shop/PayManager.h"

namespace vork {

/// Lists the four props; choosing one opens its `PropBuyLayer` in the shop's place.
class PropShop : public Popup {
public:
    PropShop() : Popup(res::layout::kPropShop) {}

private:
    void build() override;
};

/// Shows the prop that is current on the bar, and offers a pack of it.
class PropBuyLayer : public Popup, public OfferTaker {
public:
    PropBuyLayer() : Popup(res::layout::kPropBuy) {}

    void closeView() override { leave(); }

private:
    void build() override;
    /// As soon as the button is touched.
    void pressCloseCurUI() { leave(); }
    /// Gives back the screen to a tip that the popup covered.
    void leave();
};

/// Announces the prop that the current level introduces and gives two of it. Nothing in the game opens it yet.
class PropLockLayer : public Popup {
public:
    PropLockLayer() : Popup(res::layout::kPropLock) {}

private:
    void build() override;
    void closeEvent();
};

} // namespace vork
