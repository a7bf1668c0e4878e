#pragma once

#include "shell/LayerType.h"
#include "shell/SessionTypes.h"

#include <optional>

namespace vork {

/// How one of the router's two openers adds a popup.
struct PopupPlacement {
    /// The session flag that keeps the popup from opening twice.
    std::optional<TempDataType> openFlag;
    int tag;
    int z;
};

/// Nothing when the type cannot be opened that way.
std::optional<PopupPlacement> placementOnScene(LayerType type);
std::optional<PopupPlacement> placementOnParent(LayerType type);

} // namespace vork
