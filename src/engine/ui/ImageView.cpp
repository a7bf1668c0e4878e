/*
 * Draws pictures stretched to a widget's size, optionally nine-sliced or cut to a share of their
 * width. The drawing methods go through `drawPicture`, which has `fitted` prepare the image and
 * then scales it to the widget.
 */
#include "engine/ui/ImageView.h"

#include "engine/render/Canvas.h"
#include "engine/render/pictures/Pictures.h"

namespace vork::ui {

ImageView::ImageView(const std::string& picture) {
    setPicture(picture);
}

void ImageView::setPicture(const std::string& name) {
    ImageRef found = pictures::get(name);
    if (!found)
        return;
    pictureName = name;
    shown = std::move(found);
    if (!fixedSize)
        setSize(shown->size());
}

void ImageView::setFixedSize(Size size) {
    fixedSize = true;
    setSize(size);
}

void ImageView::draw(Canvas& canvas, const Transform& toWorld, int opacity) const {
    drawPicture(canvas, shown, toWorld, color(), opacity);
}

void ImageView::drawPicture(Canvas& canvas, const ImageRef& picture, const Transform& toWorld, Color tint, int opacity,
                            float share) const {
    if (!picture || size().width <= 0 || size().height <= 0 || share <= 0)
        return;
    // A cut picture keeps the scale of the whole one.
    const auto [drawn, whole] = fitted(picture, share);
    // Scaling goes by the uncut width. Half of a picture 200 wide in a widget 100 wide is a cut of
    // 100, scaled by 100 / 200 to cover 50.
    canvas.draw(drawn, toWorld * Transform::scaling(size().width / whole.width, size().height / whole.height),
                Paint::of(tint, opacity, blend));
}

std::pair<const Image&, Size> ImageView::fitted(const ImageRef& picture, float share) const {
    const bool sliced = slices && picture->size() != size();
    // A whole, unsliced picture needs no preparation and leaves the kept fit alone.
    if (!sliced && share >= 1)
        return {*picture, picture->size()};
    // Everything the result depends on is compared, so a new input to the fitting has to be added
    // here and to `Fit`. The returned reference points into `fit` and holds only until the next
    // refit.
    if (fit.picture != picture.get() || fit.size != size() || fit.share != share || fit.slices != slices) {
        ImageRef made = sliced ? nineSliced(picture, *slices, size()) : picture;
        const Size whole = made->size();
        if (share < 1)
            made = cropped(made, {0, 0, whole.width * share, whole.height});
        fit = {picture.get(), size(), share, slices, std::move(made), whole};
    }
    return {*fit.image, fit.whole};
}

Panel::Panel(Size size) {
    setAnchor({0, 0});
    setFixedSize(size);
}

void Panel::draw(Canvas& canvas, const Transform& toWorld, int opacity) const {
    // The background's own alpha is scaled by the node's opacity: 128 at opacity 128 gives 64.
    if (background.a > 0)
        canvas.fill(toWorld.apply(bounds()), Paint::of(background, background.a * opacity / 255).color);
    ImageView::draw(canvas, toWorld, opacity);
}

Button::Button(const std::string& picture) : ImageView(picture) {
    setTouchEnabled(true);
}

void Button::setPressedPicture(const std::string& name) {
    // A null result is stored too, so an unknown name also brings back the shade.
    pressedImage = pictures::get(name);
}

void Button::draw(Canvas& canvas, const Transform& toWorld, int opacity) const {
    constexpr Color kPressedShade{205, 205, 205};
    if (isPressed() && pressedImage)
        drawPicture(canvas, pressedImage, toWorld, color(), opacity);
    else
        drawPicture(canvas, image(), toWorld, isPressed() ? kPressedShade : color(), opacity);
}

} // namespace vork::ui
