#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Layer.h"

#include <optional>

namespace vork::ui {

class DragView;

/// "Ended" means released inside the widget; anything else ends as "cancelled".
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Places a widget by its margins, against its parent's edges or beside a sibling.
struct Placement {
    /// 0 is the left or bottom edge, 0.5 the middle and 1 the right or top edge. In the middle, the widget moves by
    /// the difference of its two margins.
    Vec2 align{0, 1};
    /// When set, the edges are this sibling's and the widget stands outside them.
    std::string beside;
    Insets margin;
};

/// A node that can take touches. Widgets are anchored at their centre, fade their children with them, and start
/// untouchable unless said otherwise.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget&, TouchPhase)>;

    Widget();

    bool isTouchEnabled() const { return touchable; }
    void setTouchEnabled(bool enabled) { touchable = enabled; }
    /// A disabled widget takes no touches, and neither does anything inside it.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool enable) { enabled = enable; }
    /// Replaces the handler, also in the middle of a touch. It does not make the widget touchable.
    void setTouchHandler(TouchHandler handler) { touchHandler = std::move(handler); }
    /// The touch being handled, or the last one.
    const Touch& touch() const { return lastTouch; }
    bool isPressed() const { return pressed; }

    void setPlacement(Placement placement);
    Insets margin() const { return placed ? placed->margin : Insets{}; }
    /// Moves the widget at once, and the siblings placed beside it. A position set afterwards stays.
    void setMargin(const Insets& margin);

    /// What the widget shows, for tools and tests; empty when it has none.
    virtual std::string text() const { return {}; }
    virtual std::string picture() const { return {}; }

    bool containsWorldPoint(Vec2 point) const;

    /// The scroll or page view that a drag starting here moves: this or the nearest touchable one above. Or null.
    DragView* dragView();
    /// Called by the input router for each step of a touch that this widget took.
    void handleTouch(TouchPhase phase, const Touch& touch);

protected:
    void onSizeChanged() override;

private:
    void applyPlacement();
    void notify(TouchPhase phase);
    void drag();
    bool isUnderFinger() const;

    TouchHandler touchHandler;
    Touch lastTouch;
    /// The view that the current touch can drag.
    Weak<Widget> heldView;
    std::optional<Placement> placed;
    Vec2 placedAt;
    bool touchable = false;
    bool enabled = true;
    bool pressed = false;
    bool dragged = false;
};

} // namespace vork::ui
