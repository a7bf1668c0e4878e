#pragma once

#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"
#include "shop/Goods.h"

namespace vork {

/// The kind of screen that takes an offer.
enum class SourceLayer { OutOfSteps = 100, Bag = 102, EnergyShop = 104, RoleList = 105 };

/// How a screen learns that its offer has been granted. It derives from this beside its layer class and overrides the
/// one operation that its goods call, which runs before anything is credited.
class OfferTaker {
public:
    /// The gift bags, the prop packs, the pin-up bag and the award chest.
    virtual void closeView() {}
    /// `LuckRoleBag`, and `RoleUnlockBag` from any screen but the role list.
    virtual void callEffect() {}
    /// `RoleUnlockBag` from the role list.
    virtual void callUnlockEffect() {}
    /// `FiveSteps`, `StepBag` and `ContinueBag`.
    virtual void addStep() {}
    /// `MaxEnergyIncrease`.
    virtual void increaseMaxPowerEffect() {}

protected:
    ~OfferTaker() = default;
};

/// The text of the maximum energy, after giving a save that has none a maximum.
std::string ensureMaxEnergy();

/// The one place where the goods of an offer reach the player. Nothing is charged for them.
class PayManager : public Singleton<PayManager> {
public:
    /// Remembers the screen to call back, for as long as it lives. It should be an `OfferTaker`.
    void setSourceLayer(Node* layer, SourceLayer kind);
    /// Calls the remembered screen back if the goods ask for that, credits them and saves the player's document.
    void receivePayResult(Goods goods);

    /// Both in turn: what a confirm button does.
    void takeOffer(Node* layer, SourceLayer kind, Goods goods);

private:
    Weak<Node> sourceLayer;
    SourceLayer sourceKind = SourceLayer::Bag;
};

} // namespace vork
