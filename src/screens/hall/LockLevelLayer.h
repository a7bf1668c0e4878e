#pragma once

#include "screens/common/Popup.h"
#include "screens/hall/HallRules.h"

namespace vork {

/// The gate before the level in the session's `GateLevel`: free for a strong enough team, otherwise paid in diamonds.
/// Its opener keeps the hall map as the temp layer.
class LockLevelLayer : public Popup {
public:
    LockLevelLayer();

private:
    void build() override;
    void showRequirements();
    void showGuideTip(const Node* button);
    void hidePrice();
    int price() const { return gate ? gate->price : 0; }

    void pressOkEvent();
    void pressCancelEvent();
    void pressRedirectToRolePage();
    void enterLevel();

    int level = 0;
    const hall::Gate* gate = nullptr;
    bool requirementsMet = false;
    /// False from a confirmed OK until the level opens. No button acts meanwhile, or the payment would be lost.
    bool okEnabled = true;
};

} // namespace vork
