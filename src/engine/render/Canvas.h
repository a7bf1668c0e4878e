#pragma once

#include "engine/render/Image.h"

#include <vector>

namespace vork {

struct Paint {
    /// Multiplies the image; its alpha is the opacity.
    Color color;
    Blend blend = Blend::Normal;

    static Paint of(Color tint, int opacity, Blend blend = Blend::Normal) {
        return {{tint.r, tint.g, tint.b, static_cast<std::uint8_t>(opacity)}, blend};
    }
};

/// Whether a picture mapped by `toScreen` onto the screen (y down) stands upright and unmirrored: such a picture is
/// copied pixel for pixel rather than sampled.
constexpr bool isUpright(const Transform& toScreen) {
    return toScreen.b == 0 && toScreen.c == 0 && toScreen.a > 0 && toScreen.d < 0;
}

class Node;

/// One restriction on where drawing shows.
struct Clip {
    /// Without a stencil, drawing shows inside this world rectangle.
    Rect box;
    /// With one, it shows where the stencil's alpha is above the threshold, or everywhere else when inverted.
    const Node* stencil = nullptr;
    Transform stencilParentToWorld;
    float alphaThreshold = 0;
    bool inverted = false;
};

/// What nodes draw on, in world coordinates.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Draws the image over (0, 0) to its size, mapped by `toWorld`.
    virtual void draw(const Image& image, const Transform& toWorld, const Paint& paint) = 0;
    virtual void fill(const Rect& world, Color color) = 0;
    /// Replaces the restrictions, which all apply.
    virtual void setClips(const std::vector<Clip>& clips) = 0;
};

} // namespace vork
