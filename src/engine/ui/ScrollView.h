#pragma once

#include "engine/ui/DragView.h"

namespace vork::ui {

/// A window on a taller panel, scrolled by dragging, inertia and the wheel. Turning touch off stops only that.
class ScrollView : public DragView {
public:
    ScrollView();

    /// The panel that scrolls; a layout's children of the view are children of this.
    Panel& content() const { return *inner; }
    Size innerSize() const { return inner->size(); }
    /// Also goes back to the top.
    void setInnerSize(Size size);

    /// 0 is the top and 100 the bottom; other values are clamped. With no duration the view jumps.
    void scrollToPercent(float percent, float duration = 0);
    float percent() const;
    /// Jumps so that a node of the content is as near the middle as it can be.
    void scrollTo(const Node& node);

    bool isVertical() const override { return true; }
    void dragBegan() override;
    void dragBy(float distance) override;
    void dragEnded() override;
    void wheel(float notches) override;
    void update(float seconds) override;

private:
    float lowestY() const;
    void moveContentTo(float y);
    void halt();

    Panel* inner;
    float velocity = 0;
    float draggedThisFrame = 0;
    bool held = false;
};

} // namespace vork::ui
