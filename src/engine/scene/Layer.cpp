/*
 * Gives scenes and layers the window's size, read once at construction: a later design resolution
 * does not resize those that exist.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace vork {

Scene::Scene() {
    setSize(Director::instance().winSize());
}

Layer::Layer() {
    setSize(Director::instance().winSize());
}

ColorLayer::ColorLayer(Color color) : ColorLayer(color, Director::instance().winSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
    setSize(size);
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

// The opacity passed in already combines the node's own with what it inherits: 128 below an
// inherited 128 fills at 64.
void ColorLayer::draw(Canvas& canvas, const Transform& toWorld, int opacity) const {
    canvas.fill(toWorld.apply(bounds()), Paint::of(color(), opacity).color);
}

} // namespace vork
