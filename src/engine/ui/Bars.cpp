/*
 * Draws a picture up to a percentage, and builds a slider from such a bar and a thumb that follows
 * its end.
 */
#include "engine/ui/Bars.h"

#include <algorithm>

namespace vork::ui {

void LoadingBar::setPercent(float percent) {
    // `clamp` would let a NaN through, since every comparison with it is false.
    filled = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::draw(Canvas& canvas, const Transform& toWorld, int opacity) const {
    drawPicture(canvas, image(), toWorld, color(), opacity, filled / 100);
}

Slider::Slider() : progress(add<LoadingBar>()), thumb(add<ImageView>()) {
    setPercent(0);
}

void Slider::setProgressPicture(const std::string& name) {
    progress->setPicture(name);
}

void Slider::setThumbPicture(const std::string& name) {
    thumb->setPicture(name);
}

void Slider::setPercent(float percent) {
    progress->setPercent(percent);
    thumb->setPosition(size().at({progress->percent() / 100, 0.5f}));
}

void Slider::onSizeChanged() {
    ImageView::onSizeChanged();
    progress->setFixedSize(size());
    progress->setPosition(size().center());
    // The thumb's place is a fraction of the size, so it is worked out again.
    setPercent(percent());
}

} // namespace vork::ui
