/*
 * Shows a picture at its own size, whole or as a sector.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Canvas.h"
#include "engine/render/pictures/Pictures.h"

#include <algorithm>

namespace vork {

Sprite::Sprite(const std::string& picture) {
    setAnchor(kAnchorCenter);
    setPicture(picture);
}

void Sprite::setPicture(const std::string& name) {
    // The image is looked up first, so a failed lookup leaves name, image and size agreeing with
    // each other.
    if (ImageRef found = pictures::get(name)) {
        pictureName = name;
        shown = std::move(found);
        setSize(shown->size());
    }
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld, int opacity) const {
    if (shown)
        canvas.draw(*shown, toWorld, Paint::of(color(), opacity, blend));
}

void ProgressTimer::setPercentage(float percentage) {
    percent = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::draw(Canvas& canvas, const Transform& toWorld, int opacity) const {
    // At 25 per cent the sector gets a share of 0.25; at 0 nothing is cut or drawn.
    if (image() && percent > 0)
        canvas.draw(*sector(image(), percent / 100, !reversed), toWorld, Paint::of(color(), opacity));
}

} // namespace vork
