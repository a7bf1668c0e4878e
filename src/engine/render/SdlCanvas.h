#pragma once

#include "engine/render/Stencil.h"
#include "engine/render/TextureCache.h"

#include <functional>
#include <string>

namespace vork {

/// Draws through an SDL renderer. SDL's software renderer samples turned and stretched textures coarsely, so for it
/// the canvas filters them itself and hands over pixels that only need blending.
class SdlCanvas : public Canvas {
public:
    explicit SdlCanvas(SDL_Renderer* renderer);

    /// Clears the output; `view` is the part of it that shows the world.
    void beginFrame(const Transform& toScreen, const PixelRect& view);
    void endFrame();

    void draw(const Image& image, const Transform& toWorld, const Paint& paint) override;
    void fill(const Rect& world, Color color) override;
    void setClips(const std::vector<Clip>& clips) override;

    /// The picture files that `drawAll`, drawing a frame on this canvas, would have to read: those of the images that
    /// would show and are not yet kept at any size. Nothing is drawn.
    std::vector<std::string> filesToRead(const std::function<void(Canvas&)>& drawAll);

private:
    void copy(SDL_Texture* texture, const PixelRect& box);
    void drawQuad(const Rendition& rendition, const Transform& toScreen, const PixelRect& box, const Paint& paint);
    void drawWarped(const Rendition& rendition, const Transform& toScreen, const PixelRect& box, const Paint& paint);
    void setPaint(SDL_Texture* texture, const Paint& paint, bool opaque) const;
    /// Calls `use` with each part of the box that the clips let through.
    template <class Use>
    void forEachVisiblePart(const PixelRect& box, Use use) const;

    SDL_Renderer* renderer;
    bool accelerated;
    TextureCache cache;
    StencilRegions stencils;
    Texture scratch{nullptr, SDL_DestroyTexture};
    Transform worldToScreen;
    PixelRect screen;
    Region region;
    /// While probing, where the files to read are noted instead of drawing.
    std::vector<std::string>* probed = nullptr;
};

} // namespace vork
