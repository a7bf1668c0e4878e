#pragma once

#include "screens/common/Popup.h"

namespace vork {

/// A designer's tool that shows and changes one level's entries in the difficulty lists. Play never opens it.
class ChargeLevelLayer : public Popup {
public:
    ChargeLevelLayer();

private:
    void build() override;
    void queryEvent();
    void chargeEvent();
    int typedLevel();
};

} // namespace vork
