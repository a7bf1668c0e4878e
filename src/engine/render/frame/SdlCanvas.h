#pragma once

#include "engine/render/frame/FrameSketch.h"
#include "engine/render/frame/Stencil.h"
#include "engine/render/frame/laying/Spin.h"
#include "engine/render/pictures/TextureCache.h"

#include <functional>
#include <string>
#include <utility>

namespace vork {

/// Draws through an SDL renderer. SDL's software renderer samples turned and stretched textures coarsely, so for it
/// the canvas filters them itself, and lays them onto the window's pixels where it may write them.
class SdlCanvas : public Canvas, public Covers {
public:
    explicit SdlCanvas(SDL_Renderer* renderer);

    /// Clears the output; `view` is the part of it that shows the world.
    void beginFrame(const Transform& toScreen, const PixelRect& view);
    /// Clears only the parts of the view in `changed`, and draws only there until the frame ends: the rest of the
    /// output keeps the frame before.
    void beginPartFrame(const Transform& toScreen, const PixelRect& view, const Region& changed);
    /// Draws only the calls to draw and fill from `first` up to `end`, counted from the frame's start: the others are
    /// only asked for, as when they lie outside what the frame draws. With `first` above 0, what the frame draws holds
    /// the pixels that the calls before it leave already, and is not cleared.
    void drawCalls(std::size_t first, std::size_t end = kAllCalls);
    static constexpr std::size_t kAllCalls = static_cast<std::size_t>(-1);
    /// Whether turned and stretched pictures are laid onto the pixels of the surface given.
    bool laysPixels() const { return surface != nullptr; }
    /// Clears what of the changed parts no drawing has touched, once the view is drawn; `endFrame` does it too.
    void finishClearing();
    void endFrame();

    /// The surface that the software renderer draws on, when the canvas may write its pixels itself (32 bits a pixel,
    /// no alpha): turned and stretched pictures are then laid onto it in one pass. Null, and they go through a
    /// texture of their own, as on any other output.
    void setSurface(SDL_Surface* pixels);

    /// Whether the output keeps its pixels from one frame to the next, so that a frame can be drawn in part.
    bool keepsPixels() const { return !accelerated; }
    /// This frame's pictures that were drawn as a stand-in, because their size on the screen was still changing: the
    /// next frame draws them as they are meant to look where they show, whether they have changed then or not.
    std::vector<StandIn> takeStandIns() { return std::exchange(standIns, {}); }

    void draw(const Image& image, const Transform& toWorld, const Paint& paint) override;
    void fill(const Rect& world, Color color) override;
    void setClips(const std::vector<Clip>& clips) override;
    OpaqueCross coverOf(const Image& image, const Transform& toScreen) const override {
        return cache.coverOf(image, toScreen);
    }
    float reachOf(const Image& image) const override { return cache.reachOf(image); }

    /// The picture files that `drawAll`, drawing a frame on this canvas, would have to read: those of the images that
    /// would show and are not yet kept at any size. Nothing is drawn.
    std::vector<std::string> filesToRead(const std::function<void(Canvas&)>& drawAll);
    /// The frame's drawings that leave nothing of what lies beneath them, as its sketch found them: a drawing that a
    /// later one of them covers, where this frame draws, is left out. Called after the frame begins, for its calls to
    /// come.
    void coverWith(std::vector<FrameSketch::Covering> coverings);

private:
    /// Before a drawing within `touched` is made: clears the changed parts still to be cleared that it touches, but
    /// for what of them it `overwrites`, every pixel, which only needs no clearing any more.
    void clearParts(const PixelRect& touched, const OpaqueCross& overwritten);
    bool isUnclipped() const { return shown.size() == 1 && shown.front() == screen; }
    void copy(SDL_Texture* texture, const PixelRect& box);
    /// An upright copy laid straight onto the surface.
    void lay(const Rendition& rendition, const PixelRect& box, const Paint& paint);
    void fillOpaque(const PixelRect& part, Color color);
    std::uint32_t* pixelAt(int x, int y) const {
        return static_cast<std::uint32_t*>(surface->pixels) + std::ptrdiff_t{y} * stride() + x;
    }
    int stride() const { return surface->pitch / 4; }
    void drawQuad(const Rendition& rendition, const Transform& toScreen, const PixelRect& box, const Paint& paint);
    void drawWarped(const Rendition& rendition, const Transform& toScreen, const PixelRect& box, const Paint& paint);
    void setPaint(SDL_Texture* texture, const Paint& paint, bool opaque) const;
    void start(const Transform& toScreen, const PixelRect& view, Region open);
    /// Whether what this frame draws of `box`, drawn by call `call`, a later covering hides.
    bool isHidden(const PixelRect& box, std::size_t call) const;
    bool isDrawn(std::size_t call) const { return call >= firstDrawn && call < endDrawn; }
    /// Leaves in `region`, for the drawing of call `call` within `box`, only what no later covering hides, and keeps
    /// what it held in `shownUncovered`; false, and nothing changed, when no later covering reaches the box.
    bool leaveOutCovered(const PixelRect& box, std::size_t call);
    /// Calls `use` with each part of the box that the clips let through.
    template <class Use>
    void forEachVisiblePart(const PixelRect& box, Use use) const;

    SDL_Renderer* renderer;
    bool accelerated;
    TextureCache cache;
    StencilRegions stencils;
    /// The picture that turns in place, resampled around its middle.
    Spin spin;
    /// Where turned pictures are sampled when the canvas may not write the output's pixels itself.
    Texture scratch{nullptr, SDL_DestroyTexture};
    SDL_Surface* surface = nullptr;
    Transform worldToScreen;
    PixelRect screen;
    /// Where this frame draws: the whole view, or the parts that have changed.
    Region drawn;
    /// What of the changed parts is still to be cleared: a piece is cleared only when a drawing that blends onto it
    /// comes before any that covers it.
    Region uncleared;
    /// Where the clips let drawing through on the whole view, and within what is drawn.
    Region shown;
    Region region;
    std::vector<StandIn> standIns;
    /// Those of the calls that are drawn.
    std::size_t firstDrawn = 0;
    std::size_t endDrawn = kAllCalls;
    /// While probing, where the files to read are noted instead of drawing.
    std::vector<std::string>* probed = nullptr;
    std::vector<FrameSketch::Covering> covered;
    /// Cutting what a drawing shows by the coverings above it stops at this many pieces: the rest is drawn though
    /// covered.
    static constexpr std::size_t kMostUncoveredPieces = 16;
    /// Room to work in for `leaveOutCovered`, kept from one drawing to the next.
    Region shownUncovered;
    std::vector<PixelRect> spare;
    /// The calls to draw and fill so far this frame, as the sketch counts them.
    std::size_t calls = 0;
};

} // namespace vork
