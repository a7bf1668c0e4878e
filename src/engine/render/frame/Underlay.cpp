/*
 * Keeps the pixels of a frame's first calls while they repeat, and copies them into later frames
 * drawn in part. `follow` comes first for each frame: it records how many calls were steady and
 * drops pixels that no longer fit. `drawBeneath` then relies on `calls` matching the frame, and
 * `makeIfDue` renders anew once the steadiness and the wait allow.
 */
#include "engine/render/frame/Underlay.h"

#include <algorithm>
#include <cstring>

namespace vork {

void Underlay::follow(const FrameSketch& now, const FrameSketch& before) {
    steady[followed++ % kSteadyFrames] = now.steadyCalls(before);
    if (calls > 0 && !now.startsAs(made, calls)) {
        calls = 0;
        // Pixels dropped after 300 frames double the wait, from 30 to 60 and so on up to 960;
        // after 600 or more it falls back to 30.
        patience = followed - madeAt < kLasting ? std::min(2 * patience, kLongestWait) : kSteadyFrames;
        forgotAt = followed;
    }
}

std::size_t Underlay::callsFor(const SDL_Surface& target) const {
    return pixels && pixels->w == target.w && pixels->h == target.h ? calls : 0;
}

void Underlay::drawBeneath(SdlCanvas& canvas, SDL_Surface* target, const Region& parts,
                           const std::vector<FrameSketch::Covering>& coverings) const {
    if (!target || !canvas.laysPixels() || callsFor(*target) == 0)
        return;
    std::vector<PixelRect> pieces;
    std::vector<PixelRect> spare;
    for (const PixelRect& part : parts) {
        pieces.assign(1, part);
        // Coverings among the first `calls` are already in the kept pixels and will not be drawn
        // again, so only later ones may cut a part away.
        const auto drawnLater = [this](const FrameSketch::Covering& covering) { return covering.call >= calls; };
        cutAwayEach(pieces, coverings.begin(), coverings.end(), drawnLater, kMostPieces, spare);
        for (const PixelRect& piece : pieces)
            for (int y = piece.y; y < piece.y + piece.height; ++y)
                std::memcpy(
                    static_cast<std::uint8_t*>(target->pixels) + std::ptrdiff_t{y} * target->pitch + piece.x * 4,
                    static_cast<const std::uint8_t*>(pixels->pixels) + std::ptrdiff_t{y} * pixels->pitch + piece.x * 4,
                    static_cast<std::size_t>(piece.width) * 4);
    }
    canvas.drawCalls(calls);
}

void Underlay::makeIfDue(SdlCanvas& canvas, SDL_Surface* target, const Transform& toScreen, const PixelRect& view,
                         const FrameSketch& now, const std::function<void(Canvas&)>& drawAll) {
    // The smallest count holds for all of the last 30 frames: 40, 40 and 12 give 12.
    const std::size_t steadyCalls = std::ranges::min(steady);
    if (!target || !canvas.laysPixels() || followed < kSteadyFrames ||
        (forgotAt > 0 && followed - forgotAt < patience) || callsFor(*target) > 0 || steadyCalls == 0)
        return;
    if (!pixels || pixels->w != target->w || pixels->h != target->h)
        pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, target->format->format));
    if (!pixels)
        return;
    canvas.setSurface(pixels.get());
    canvas.beginFrame(toScreen, view);
    canvas.drawCalls(0, steadyCalls);
    drawAll(canvas);
    canvas.finishClearing();
    // A picture drawn as a stand-in, while its size changes, would stay so.
    const bool sound = canvas.laysPixels() && canvas.takeStandIns().empty();
    canvas.setSurface(target);
    if (!sound)
        return;
    made = now;
    calls = steadyCalls;
    madeAt = followed;
}

} // namespace vork
