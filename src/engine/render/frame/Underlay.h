#pragma once

#include "engine/render/frame/FrameSketch.h"
#include "engine/render/frame/SdlCanvas.h"

#include <array>
#include <functional>

namespace vork {

/// What the first drawings of a frame leave on the whole view, kept while they stay the same from frame to frame. A
/// screen at rest mostly changes above a still background (the heroes breathing over a level's scenery and board): a
/// frame drawn in part then copies these pixels into its parts in place of drawing the background again. Only for a
/// canvas that lays the pixels of its surface itself.
class Underlay {
public:
    /// Notes how many of the first calls of the frame sketched `now` drew as the frame `before` did; lets go of what it
    /// holds when the frame no longer starts with the drawings that made it.
    void follow(const FrameSketch& now, const FrameSketch& before);
    /// Copies what it holds into the parts of the frame that the canvas has begun on `target`, and has the canvas draw
    /// only the calls above it; does nothing when it holds nothing for that frame and surface. What a later drawing
    /// of the frame leaves nothing of, one of its `coverings`, is not copied.
    void drawBeneath(SdlCanvas& canvas, SDL_Surface* target, const Region& parts,
                     const std::vector<FrameSketch::Covering>& coverings) const;

    /// Once the first calls of the frame sketched `now` have drawn alike for long enough, and nothing is held: draws
    /// them whole onto a surface as large as `target` with the canvas, and keeps that. The canvas is left drawing on
    /// `target` again. Only for a canvas that lays the pixels of `target` itself.
    void makeIfDue(SdlCanvas& canvas, SDL_Surface* target, const Transform& toScreen, const PixelRect& view,
                   const FrameSketch& now, const std::function<void(Canvas&)>& drawAll);

private:
    /// Half a second alike before the pixels are kept: drawing them whole costs about as much as a few frames.
    static constexpr std::size_t kSteadyFrames = 30;
    /// What lasts ten seconds has paid for itself; the wait grows to 16 seconds at most.
    static constexpr std::size_t kLasting = 600;
    static constexpr std::size_t kLongestWait = 960;
    /// Cutting a part away by the drawings that cover it stops at this many pieces: the rest is copied though covered.
    static constexpr std::size_t kMostPieces = 16;
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    /// The calls whose pixels it holds for the frame that it follows, or 0 when it holds none for a surface of
    /// `target`'s size.
    std::size_t callsFor(const SDL_Surface& target) const;

    Surface pixels{nullptr, SDL_FreeSurface};
    /// The frame that it was made for, and how many of its first calls made it.
    FrameSketch made;
    std::size_t calls = 0;
    /// How many first calls drew alike in each of the last frames followed, the oldest overwritten first, and how
    /// many frames have been followed.
    std::array<std::size_t, kSteadyFrames> steady{};
    std::size_t followed = 0;
    /// When what it held was last made and let go of, and how many frames it waits after letting go before it makes
    /// it again: longer each time that it did not last, on a screen whose background changes now and then.
    std::size_t madeAt = 0;
    std::size_t forgotAt = 0;
    std::size_t patience = kSteadyFrames;
};

} // namespace vork
