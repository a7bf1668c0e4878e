#pragma once

#include "screens/common/Popup.h"

namespace vork {

/// A full-screen tip for the current level; a tap anywhere starts the level. The game's own flow does not show it.
class TipLayer : public Popup {
public:
    TipLayer();

private:
    void build() override;
    void tapScreenEvent();

    bool tapped = false;
};

} // namespace vork
