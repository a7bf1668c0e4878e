#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace vork {

/// A picture, anchored at its centre. Its size is the picture's.
class Sprite : public Node {
public:
    /// A frame name or a file; without one the sprite is empty.
    explicit Sprite(const std::string& picture = {});

    /// An empty or unknown name changes nothing.
    void setPicture(const std::string& name);
    const std::string& picture() const { return pictureName; }
    void setBlend(Blend mode) { blend = mode; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld, int opacity) const override;
    const ImageRef& image() const { return shown; }

private:
    std::string pictureName;
    ImageRef shown;
    Blend blend = Blend::Normal;
};

/// A sprite that shows a sector of its picture, clockwise from 12 o'clock unless reversed. It starts at 0 per cent.
class ProgressTimer : public Sprite {
public:
    using Sprite::Sprite;

    float percentage() const { return percent; }
    /// Clamped to 0 to 100.
    void setPercentage(float percentage);
    void setReversed(bool reverse) { reversed = reverse; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld, int opacity) const override;

private:
    float percent = 0;
    bool reversed = false;
};

} // namespace vork
