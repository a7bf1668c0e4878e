#pragma once

#include "engine/ui/Widget.h"

#include <optional>
#include <utility>

namespace vork::ui {

/// A widget that shows a picture. It takes the picture's size unless it has been given a fixed one.
class ImageView : public Widget {
public:
    explicit ImageView(const std::string& picture = {});

    /// A frame name or a file. An empty or unknown name changes nothing.
    void setPicture(const std::string& name);
    std::string picture() const override { return pictureName; }
    /// Stretches this and every later picture to the size.
    void setFixedSize(Size size);
    /// Keeps the picture's corners as they are when it is stretched.
    void setNineSlice(const Insets& corners) { slices = corners; }
    void setBlend(Blend mode) { blend = mode; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld, int opacity) const override;
    /// Its pictures are stretched to its size.
    std::optional<Rect> drawnArea() const override { return bounds(); }
    /// Draws a picture stretched to the widget's size, from its left edge over `share` of the width.
    void drawPicture(Canvas& canvas, const ImageRef& picture, const Transform& toWorld, Color tint, int opacity,
                     float share = 1) const;
    const ImageRef& image() const { return shown; }

private:
    /// The picture as it is drawn, sliced to the widget's size and cut to the share, and its size before the cut.
    std::pair<const Image&, Size> fitted(const ImageRef& picture, float share) const;

    /// The last picture fitted, kept while the same picture is drawn at the same size and share: every frame draws
    /// it once on each canvas.
    struct Fit {
        const Image* picture = nullptr;
        Size size;
        float share = 1;
        std::optional<Insets> slices;
        ImageRef image;
        Size whole;
    };

    std::string pictureName;
    ImageRef shown;
    std::optional<Insets> slices;
    mutable Fit fit;
    Blend blend = Blend::Normal;
    bool fixedSize = false;
};

/// A box for other widgets, anchored at its lower left corner, with an optional colour or picture behind them.
class Panel : public ImageView {
public:
    explicit Panel(Size size = {});

    void setBackground(Color color) { background = color; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld, int opacity) const override;

private:
    Color background = kTransparent;
};

/// A touchable picture. While pressed it shows its pressed picture, or darkens when it has none.
class Button : public ImageView {
public:
    explicit Button(const std::string& picture = {});

    /// An empty name takes the pressed picture away.
    void setPressedPicture(const std::string& name);

protected:
    void draw(Canvas& canvas, const Transform& toWorld, int opacity) const override;

private:
    ImageRef pressedImage;
};

} // namespace vork::ui
