#pragma once

#include "screens/common/Popup.h"
#include "shop/PayManager.h"

namespace vork {

/// The energy shop. It shows the player's energy, fills it, and once a day raises its maximum.
class PowerShopLayer : public Popup, public OfferTaker {
public:
    PowerShopLayer();

    /// Flies the increase to the counter; it counts only when it lands.
    void increaseMaxPowerEffect() override;

private:
    void build() override;
    void closeDialog();
    void takeIncrease();
    void applyIncrease();

    void updateInfo();
    void updatePowerLoading();
    void startPulse();

    bool increaseInFlight = false;
    bool pulsing = false;
};

} // namespace vork
