#pragma once

#include "engine/base/Geometry.h"

namespace vork {

/// A counter in the won screen's header.
enum class HeaderCounter { Energy = 0, Diamonds = 1, Xiancao = 2, Xianguo = 3 };

/// What the award chest needs of the won screen, which makes itself the session's temp layer before it opens the chest.
class ChestOpener {
public:
    /// Where the counter is in the world.
    virtual Vec2 getThingPoint(HeaderCounter counter) const = 0;
    /// Redraws the header's counters.
    virtual void refreshView() = 0;
    /// Called once, when the chest has gone.
    virtual void dealCollEffect() = 0;

protected:
    ~ChestOpener() = default;
};

} // namespace vork
