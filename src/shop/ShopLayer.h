#pragma once

#include "screens/common/Popup.h"

namespace vork {

/// The diamond shop: five packs, each of which can be taken any number of times.
class ShopLayer : public Popup {
public:
    ShopLayer();

private:
    void build() override;
};

} // namespace vork
