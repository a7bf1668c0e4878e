/*
 * Gives nodes touch handling and placement by margins. handleTouch picks the view to drag when a
 * touch begins, passes it the movement once the finger has gone past the slop, and releases it at
 * the end, telling the widget's own handler along the way. A placement is worked out from the
 * edges of the parent or a sibling and again when the size changes, unless the widget has been
 * moved since.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/DragView.h"

namespace vork::ui {
namespace {

/// A finger that has moved this far along a view's axis is dragging it, not tapping.
constexpr float kDragSlop = 8;

/// Where a length starts on one axis of a box, with `before` and `after` as its margins on the low and high side.
float alignAlong(float align, float boxStart, float boxLength, float length, float before, float after, bool outside) {
    // Outside, the margin that faces the box is the one that counts. For a box from 100 to 300, a
    // length of 50 and margins of 10, aligning at 0 gives 110 inside and 40 outside; at 1 it gives
    // 240 and 310.
    if (align <= 0)
        return outside ? boxStart - after - length : boxStart + before;
    if (align >= 1)
        return outside ? boxStart + boxLength + before : boxStart + boxLength - after - length;
    return boxStart + (boxLength - length) * align + before - after;
}

} // namespace

Widget::Widget() {
    setAnchor(kAnchorCenter);
    setCascadeOpacity(true);
}

void Widget::setPlacement(Placement placement) {
    placed = std::move(placement);
    applyPlacement();
}

void Widget::setMargin(const Insets& margin) {
    Placement placement = placed.value_or(Placement{});
    placement.margin = margin;
    setPlacement(std::move(placement));
}

void Widget::applyPlacement() {
    if (!placed || !parent())
        return;
    const Node* sibling = placed->beside.empty() ? nullptr : parent()->childByName(placed->beside);
    const Rect box = sibling ? sibling->boundingBox() : parent()->bounds();
    const Rect own = boundingBox();
    const Insets& gap = placed->margin;
    // A sibling puts the widget outside on both axes, except where the alignment lies between 0
    // and 1.
    const Vec2 origin{alignAlong(placed->align.x, box.x, box.width, own.width, gap.left, gap.right, sibling),
                      alignAlong(placed->align.y, box.y, box.height, own.height, gap.bottom, gap.top, sibling)};
    // Shifts by the difference between the boxes' origins, so the anchor needs no separate sum.
    setPosition(position() + origin - own.origin());
    placedAt = position();

    // Only later siblings may stand beside this one, which rules out circles.
    bool later = false;
    for (const Ref<Node>& child : parent()->children()) {
        auto* widget = later ? dynamic_cast<Widget*>(child.get()) : nullptr;
        if (widget && widget->placed && !name().empty() && widget->placed->beside == name())
            widget->applyPlacement();
        later = later || child == this;
    }
}

void Widget::onSizeChanged() {
    // A position that differs from the last placement was set by other code, and it stays.
    if (position() == placedAt)
        applyPlacement();
}

bool Widget::containsWorldPoint(Vec2 point) const {
    const Transform map = toWorld();
    return map.isInvertible() && bounds().contains(map.inverse().apply(point));
}

DragView* Widget::dragView() {
    for (Node* node = this; node; node = node->parent())
        if (auto* view = dynamic_cast<DragView*>(node); view && view->isTouchEnabled())
            return view;
    return nullptr;
}

void Widget::handleTouch(TouchPhase phase, const Touch& touch) {
    lastTouch = touch;
    switch (phase) {
    case TouchPhase::Began:
        pressed = true;
        dragged = false;
        if (DragView* view = dragView()) {
            // Only a DragView is stored here, which the later static_casts rely on. The reference
            // is weak, as the view may go away during the touch.
            heldView = view;
            view->dragBegan();
        }
        notify(phase);
        break;
    case TouchPhase::Moved:
        // Goes first, because a drag that starts now decides whether the widget still counts as
        // pressed.
        drag();
        pressed = isUnderFinger();
        notify(phase);
        break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        pressed = false;
        if (isRunning())
            notify(phase == TouchPhase::Ended && isUnderFinger() ? TouchPhase::Ended : TouchPhase::Cancelled);
        // Let go only after the handler has run, since isUnderFinger still reads heldView. This
        // happens even when the widget has left the running scene.
        if (auto* view = static_cast<DragView*>(std::exchange(heldView, {}).get()))
            view->dragEnded();
        break;
    }
}

bool Widget::isUnderFinger() const {
    // A view that is itself being dragged keeps its touch; a button inside it loses its own.
    const bool lostToDrag = dragged && heldView.get() != this;
    return !lostToDrag && touchable && enabled && isShown() && containsWorldPoint(lastTouch.location);
}

void Widget::drag() {
    auto* view = static_cast<DragView*>(heldView.get());
    if (!view || !view->isTouchEnabled())
        return;
    // The first step counts from the start of the touch, so the distance spent on the slop is not
    // lost: after moves of 5 and 4, the view gets 9 at once.
    const Vec2 from = dragged ? lastTouch.previous : lastTouch.start;
    const Vec2 moved = view->worldToLocal(lastTouch.location) - view->worldToLocal(from);
    const float distance = view->isVertical() ? moved.y : moved.x;
    dragged = dragged || std::abs(distance) > kDragSlop;
    if (dragged)
        view->dragBy(distance);
}

void Widget::notify(TouchPhase phase) {
    // A copy, because the handler may replace itself.
    if (const TouchHandler handler = touchHandler)
        handler(*this, phase);
}

} // namespace vork::ui
