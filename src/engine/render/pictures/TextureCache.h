#pragma once

#include "engine/base/KeyTable.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Image.h"

#include <SDL.h>
#include <memory>

namespace vork {

using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

/// The same rectangle, as SDL takes it.
inline SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

/// An image rendered at one size.
struct Rendition {
    /// For the software renderer, made only when a canvas has to hand the copy to SDL.
    mutable Texture texture{nullptr, SDL_DestroyTexture};
    /// Premultiplied; kept in place of the texture for the software renderer, which the canvas mostly does without.
    Bitmap bitmap;
    int width = 0;
    int height = 0;
    bool opaque = false;
    /// Where it has no transparent pixel, in its own pixels: copied or sampled where no clip cuts it, it leaves nothing
    /// of what lies below there. Kept only for the software renderer, which lays pixels as they are.
    OpaqueCross core;
    /// The key of the image that it shows.
    std::uint64_t image = 0;
};

/// How many pixels to the unit a copy for sampling an image drawn by `toScreen` is asked for.
float samplingScale(const Transform& toScreen);
/// From the pixels of a copy for sampling (y down, with its border) to the coordinates of its image (y up).
Transform renditionToImage(const Rendition& rendition, Size size);

/// Keeps images rendered at the sizes that they are shown at. An upright image that holds its size gets a copy of
/// exactly that many pixels, which is both the sharpest and the cheapest thing to draw. One that turns or changes
/// size is sampled from the nearest of a few copies, half an octave apart.
class TextureCache {
public:
    /// Accelerated renderers get premultiplied textures; the software renderer can blend only straight alpha.
    TextureCache(SDL_Renderer* renderer, bool accelerated) : renderer(renderer), accelerated(accelerated) {}

    /// The copy that fills `box`, or null while the image's size on the screen, `shown`, is still changing. Without
    /// `render`, a copy that is not kept yet is only noted as asked for, and null is returned.
    const Rendition* exact(const Image& image, Size shown, const PixelRect& box, bool render = true);
    /// Where on the screen the image, drawn upright by `toScreen`, unclipped and as it is, covers what lies below as a
    /// canvas would draw it now: from the copy that `exact` would give for its box, or while its size on the screen
    /// is still changing, from the copy for sampling that `scalable` would give, where every sample mixes opaque
    /// pixels only. Empty when no such copy is kept or it has no such part. Changes nothing.
    OpaqueCross coverOf(const Image& image, const Transform& toScreen) const;
    /// A copy for sampling at about that many pixels to the unit, with a transparent border of one pixel.
    const Rendition& scalable(const Image& image, float scale);
    /// How far from its middle, in its own units, a copy for sampling that has been made of the image can colour a
    /// pixel, however it turns; 0 when none has been made.
    float reachOf(const Image& image) const;
    /// The texture of a copy that `exact` gave, made now if it has none.
    SDL_Texture* textureOf(const Rendition& rendition) const;

    /// Lets go of what has not been drawn lately, sooner when more than `budget` bytes are held.
    void endFrame(std::size_t budget);
    /// Whether the image is kept at any size.
    bool holds(const Image& image) const { return images.contains(image.key()); }

private:
    /// Whether `exact` would give no copy for an image at a size that it does not keep yet: the image was drawn the
    /// frame before, at another size.
    bool isResizing(const Image& image, std::uint64_t atSize) const;
    Rendition upload(Bitmap bitmap) const;
    const Rendition& keep(std::uint64_t key, const Image& image, Rendition rendition);
    const Rendition* find(std::uint64_t key);

    /// A copy and the frame that last asked for it, which a look-up that draws nothing reads without the copy.
    struct Kept {
        std::unique_ptr<Rendition> rendition;
        long lastUse = 0;
    };
    /// What is kept of each image.
    struct OfImage {
        /// How many renditions it has.
        int copies = 0;
        /// The farthest reach of its copies for sampling; 0 while it has none.
        float reach = 0;
    };

    SDL_Renderer* renderer;
    bool accelerated;
    /// Looked up for every picture of the scene each frame, drawn or not: flat, so that each costs a miss or two.
    KeyTable<Kept> renditions;
    KeyTable<OfImage> images;
    /// The images, and the images at their sizes, that this frame asked for, as they come; and those that the frame
    /// before asked for, in order. Kept in lists, which keep their room from one frame to the next.
    std::vector<std::uint64_t> asked;
    std::vector<std::uint64_t> askedBefore;
    std::size_t bytes = 0;
    long frame = 0;
};

} // namespace vork
