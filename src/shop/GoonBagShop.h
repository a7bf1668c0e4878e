#pragma once

#include "shop/OfferPopup.h"

namespace vork {

/// The offer to go on when a level has run out of steps. Refusing it loses the level.
class GoonBagShop : public OfferPopup {
public:
    GoonBagShop();

    /// The node that the lost screen opens on; without one it opens on the scene.
    void setParentRoot(Node* node) { parentRoot = node; }
    void addStep() override;

private:
    void initViews() override;
    void closeDialog() override;

    Weak<Node> parentRoot;
};

} // namespace vork
