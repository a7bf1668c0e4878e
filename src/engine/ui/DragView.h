#pragma once

#include "engine/ui/ImageView.h"

namespace vork::ui {

/// A clipping panel whose content follows a drag, also one that starts on a child. Touchable from the start.
class DragView : public Panel {
public:
    DragView() {
        setClipping(true);
        setTouchEnabled(true);
    }

    virtual bool isVertical() const = 0;
    virtual void dragBegan() = 0;
    /// `distance` is along the view's axis, in its own units.
    virtual void dragBy(float distance) = 0;
    virtual void dragEnded() = 0;
    virtual void wheel(float notches) = 0;
};

} // namespace vork::ui
