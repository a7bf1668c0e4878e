#pragma once

#include "engine/scene/Node.h"

namespace vork {

/// The one finger, in world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class KeyCode { Back = 6, Backspace = 7, Menu = 21 };

/// The root of what the director shows. It is as large as the window.
class Scene : public Node {
public:
    Scene();
};

/// A window-sized node that can listen for touches and keys. It never swallows: every listening layer of the running
/// scene gets each touch that no widget took, and every key, topmost first.
class Layer : public Node {
public:
    Layer();

    bool isTouchEnabled() const { return hearsTouches; }
    void setTouchEnabled(bool enabled) { hearsTouches = enabled; }
    bool isKeyboardEnabled() const { return hearsKeys; }
    void setKeyboardEnabled(bool enabled) { hearsKeys = enabled; }

    /// Return true to receive the rest of this touch.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    virtual void onKeyReleased(KeyCode) {}

private:
    bool hearsTouches = false;
    bool hearsKeys = false;
};

/// A layer filled with one colour, whose alpha becomes the node's opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = kTransparent);
    ColorLayer(Color color, Size size);

protected:
    void draw(Canvas& canvas, const Transform& toWorld, int opacity) const override;
};

} // namespace vork
