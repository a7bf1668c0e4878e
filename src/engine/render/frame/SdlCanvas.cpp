/*
 * Draws pictures and fills through an SDL renderer, or straight into the pixels of its surface
 * where it is a software one. Beginning a frame sets which parts of the screen are open; setClips
 * narrows these to a region, and draw and fill paint only inside it. Each call to draw or fill
 * takes the next number, which must match the sketch's count, since coverings are looked up by it.
 * In a part frame, black is laid only just before a drawing needs it, and finishClearing or
 * endFrame lays the rest. Direct writes overtake SDL's queue, so the queue is flushed before them.
 */
#include "engine/render/frame/SdlCanvas.h"

#include "engine/render/frame/laying/Lay.h"
#include "engine/render/frame/laying/Warp.h"

#include <algorithm>

namespace vork {
namespace {

/// The textures kept may fill the screen this many times.
constexpr std::size_t kScreensOfTextures = 14;

// A renderer that cannot be asked counts as not accelerated.
bool isAccelerated(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

// Expects colours already multiplied by their alpha: the result is source + behind × (1 − source
// alpha), or source + behind when additive. The alpha of the target stays as it was.
SDL_BlendMode premultipliedMode(Blend blend) {
    const SDL_BlendFactor behind = blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// Scales the colour by its own alpha, rounding down: a channel of 200 at alpha 128 becomes 200 ×
// 128 / 255 = 100.
SDL_Color premultipliedTint(Color color) {
    const auto times = [color](Uint8 channel) { return static_cast<Uint8>(channel * color.a / 255); };
    return {times(color.r), times(color.g), times(color.b), color.a};
}

/// Puts a region back in place of the one that stood in for it, when it goes.
class RegionRestored {
public:
    RegionRestored(Region& region, Region& standingIn, bool swapped)
        : region(region), standingIn(standingIn), swapped(swapped) {}
    // A copy would swap a second time when it goes, and so undo the first.
    RegionRestored(const RegionRestored&) = delete;
    RegionRestored& operator=(const RegionRestored&) = delete;
    ~RegionRestored() {
        if (swapped)
            std::swap(region, standingIn);
    }

private:
    Region& region;
    Region& standingIn;
    bool swapped;
};

} // namespace

// Runs the frame's drawing as a probe: draw lists the files of visible pictures that the cache
// does not hold, fill merely counts, and nothing is painted. It needs the transform and screen of
// a frame already begun.
std::vector<std::string> SdlCanvas::filesToRead(const std::function<void(Canvas&)>& drawAll) {
    std::vector<std::string> files;
    probed = &files;
    drawAll(*this);
    probed = nullptr;
    // The probe has moved the counter and the clips on. The real drawing must start from call 0
    // again, or its numbers would no longer match the coverings.
    calls = 0;
    shown = {screen};
    region = drawn;
    return files;
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer)
    : renderer(renderer), accelerated(isAccelerated(renderer)), cache(renderer, accelerated) {}

// Takes the pixels only if they can be written directly: 32-bit RGB888, not accelerated, and with
// no lock needed. Otherwise the canvas holds no surface and all goes through SDL's renderer.
void SdlCanvas::setSurface(SDL_Surface* pixels) {
    surface = pixels && !accelerated && pixels->format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(pixels)
                  ? pixels
                  : nullptr;
}

void SdlCanvas::start(const Transform& toScreen, const PixelRect& view, Region open) {
    // Made again at the new size when a turned picture needs it.
    if (view != screen)
        scratch.reset();
    worldToScreen = toScreen;
    screen = view;
    drawn = std::move(open);
    uncleared.clear();
    covered.clear();
    calls = 0;
    drawCalls(0);
    shown = {screen};
    region = drawn;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
}

// Opens the whole view and clears at once, so no part is left waiting to be cleared. The flush
// comes first, or drawings still queued would land on the fresh black.
void SdlCanvas::beginFrame(const Transform& toScreen, const PixelRect& view) {
    start(toScreen, view, {view});
    if (surface) {
        SDL_RenderFlush(renderer);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    } else {
        SDL_RenderClear(renderer);
    }
}

void SdlCanvas::beginPartFrame(const Transform& toScreen, const PixelRect& view, const Region& changed) {
    start(toScreen, view, changed);
    // Set after start, which empties it. The parts still hold the last frame's pixels until
    // clearParts blackens them or a drawing overwrites them.
    uncleared = drawn;
}

void SdlCanvas::drawCalls(std::size_t first, std::size_t end) {
    firstDrawn = first;
    endDrawn = end;
    // Past call 0 the drawing goes on top of pixels already there, which a late clearing would
    // wipe out. As start sets the first call back to 0, this limit must be set after the frame has
    // begun.
    if (first > 0)
        uncleared.clear();
}

// Must run before the drawing it makes room for, and `overwritten` may name only pixels that the
// drawing surely replaces. Take an uncleared part of 100 × 100 at (0, 0) and an opaque fill of 50
// × 50 at (20, 20): the cut leaves four pieces around the fill, none meets it, and all stay
// waiting. Had the fill been translucent, the part would be one piece that meets it, and all 100 ×
// 100 would be blackened now.
void SdlCanvas::clearParts(const PixelRect& touched, const OpaqueCross& overwritten) {
    if (uncleared.empty())
        return;
    Region left;
    std::vector<PixelRect> pieces;
    std::vector<PixelRect> spare;
    for (const PixelRect& part : std::exchange(uncleared, {})) {
        if (part.intersection(touched).isEmpty()) {
            left.push_back(part);
            continue;
        }
        // What the drawing overwrites needs no clearing. Of what lies around it, the pieces that the drawing blends
        // onto are cleared now, and the others stay to be cleared.
        pieces.assign(1, part);
        overwritten.forEachBox([&](const PixelRect& cover) { cutAway(pieces, cover, spare); });
        for (const PixelRect& piece : pieces) {
            if (piece.intersection(touched).isEmpty())
                left.push_back(piece);
            else
                fillOpaque(piece, {0, 0, 0, 255});
        }
    }
    uncleared = std::move(left);
}

// With the whole screen as touched and nothing overwritten, every part on the screen still waiting
// turns black. A second call finds none left.
void SdlCanvas::finishClearing() {
    clearParts(screen, {});
}

void SdlCanvas::endFrame() {
    finishClearing();
    SDL_RenderFlush(renderer);
    spin.endFrame();
    // The product starts from a std::size_t, so it does not overflow an int. On a screen of 1920 ×
    // 1080 it allows 14 × 2,073,600 = 29,030,400 pixels.
    cache.endFrame(kScreensOfTextures * sizeof(Pixel) * screen.width * screen.height);
}

// Replaces the former clips rather than adding to them. `shown` is what the clips let through on
// the whole screen, and `region` is what of that this frame paints; draw needs both, to tell a
// picture out of sight from one that merely needs no repainting.
void SdlCanvas::setClips(const std::vector<Clip>& clips) {
    shown = {screen};
    for (const Clip& clip : clips) {
        // A probe skips the stencils: drawing them costs much, and the few pictures that they hide are read early.
        if (clip.stencil && probed)
            continue;
        shown = clip.stencil ? intersection(shown, stencils.of(clip, worldToScreen, screen))
                             : intersection(shown, {PixelRect::nearest(worldToScreen.apply(clip.box))});
    }
    // When the whole screen is open, cutting by it would change nothing.
    region = drawn.size() == 1 && drawn.front() == screen ? shown : intersection(shown, drawn);
}

// The rectangles of the region must not overlap: a translucent drawing would be blended twice
// where they did.
template <class Use>
void SdlCanvas::forEachVisiblePart(const PixelRect& box, Use use) const {
    for (const PixelRect& open : region)
        if (const PixelRect part = open.intersection(box); !part.isEmpty())
            use(toSdl(part));
}

// Must come after the frame has begun, which drops the coverings, and they must be in the order of
// their calls, as they are searched by halving.
void SdlCanvas::coverWith(std::vector<FrameSketch::Covering> coverings) {
    covered = std::move(coverings);
}

// Narrows the region to what no later covering hides of the box. When it gives true, the full
// region waits in `shownUncovered`, and the caller must swap it back before the next drawing; when
// false, nothing has changed.
bool SdlCanvas::leaveOutCovered(const PixelRect& box, std::size_t call) {
    // Starts after the call itself, so that a drawing is never hidden by its own covering: with
    // coverings of calls 2, 5 and 9, call 5 looks only at 9.
    const auto later = std::ranges::upper_bound(covered, call, {}, &FrameSketch::Covering::call);
    const auto overlaps = [&box](const FrameSketch::Covering& covering) {
        return !covering.box.intersection(box).isEmpty();
    };
    if (std::none_of(later, covered.end(), overlaps))
        return false;
    shownUncovered.clear();
    for (const PixelRect& open : region)
        if (const PixelRect part = open.intersection(box); !part.isEmpty())
            shownUncovered.push_back(part);
    cutAwayEach(shownUncovered, later, covered.end(), overlaps, kMostUncoveredPieces, spare);
    std::swap(region, shownUncovered);
    return true;
}

// True only if, in each open part, a single later covering holds all that the box has there. Two
// coverings that hide one half each do not count, and the box is then drawn. A box outside every
// open part is hidden too. Clips are not looked at.
bool SdlCanvas::isHidden(const PixelRect& box, std::size_t call) const {
    const auto later = std::ranges::upper_bound(covered, call, {}, &FrameSketch::Covering::call);
    for (const PixelRect& part : drawn) {
        const PixelRect piece = part.intersection(box);
        const auto hides = [&piece](const FrameSketch::Covering& covering) {
            return covering.box.intersection(piece) == piece;
        };
        if (!piece.isEmpty() && std::none_of(later, covered.end(), hides))
            return false;
    }
    return true;
}

void SdlCanvas::fill(const Rect& world, Color color) {
    // Counted before any return, so that calls that paint nothing keep their number.
    const std::size_t call = calls++;
    if (probed || !isDrawn(call))
        return;
    const PixelRect box = PixelRect::nearest(worldToScreen.apply(world));
    if (isHidden(box, call))
        return;
    // Only an opaque, unclipped fill replaces every pixel of its box; any other needs black
    // beneath it first.
    clearParts(box, color.a == 255 && isUnclipped() ? OpaqueCross{box, {}} : OpaqueCross{});
    if (color.a == 255)
        return forEachVisiblePart(box, [&](const SDL_Rect& part) {
            fillOpaque({part.x, part.y, part.w, part.h}, color);
        });
    if (surface) {
        SDL_RenderFlush(renderer);
        return forEachVisiblePart(
            box, [&](const SDL_Rect& part) { fillOnto(color, part.w, part.h, pixelAt(part.x, part.y), stride()); });
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    forEachVisiblePart(box, [this](const SDL_Rect& part) { SDL_RenderFillRect(renderer, &part); });
}

// Ignores the alpha of the colour as well as the region, so callers pass only parts already cut to
// what may be painted.
void SdlCanvas::fillOpaque(const PixelRect& part, Color color) {
    const SDL_Rect area = toSdl(part);
    if (surface) {
        // What the renderer still has to draw goes first.
        SDL_RenderFlush(renderer);
        SDL_FillRect(surface, &area, SDL_MapRGB(surface->format, color.r, color.g, color.b));
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
    SDL_RenderFillRect(renderer, &area);
}

void SdlCanvas::draw(const Image& image, const Transform& toWorld, const Paint& paint) {
    const std::size_t call = calls++;
    const Transform map = worldToScreen * toWorld;
    const Rect box = map.apply(Rect{0, 0, image.size().width, image.size().height});
    const PixelRect touched = PixelRect::around(box);
    const auto shows = [&](const PixelRect& open) { return !open.intersection(touched).isEmpty(); };
    // Written as a negation so that a size that is not a number is turned away too.
    if (paint.color.a == 0 || !(box.width >= 0.25f && box.height >= 0.25f) || std::ranges::none_of(shown, shows))
        return;
    // Stands before the test of the region, so that files are listed for pictures outside the
    // changed parts as well.
    if (probed) {
        if (!cache.holds(image))
            image.listFiles(*probed);
        return;
    }

    const bool upright = isUpright(map);
    const PixelRect snapped = PixelRect::nearest(box);
    if (std::ranges::none_of(region, shows) || !isDrawn(call) || isHidden(touched, call)) {
        // Not drawn this time, but the cache must see it asked for as in a whole frame, so that the picture is
        // drawn the same way when it is drawn again.
        if (upright)
            cache.exact(image, box.size(), snapped, false);
        return;
    }
    // What later drawings cover of this one is left undrawn; the region drawn is put back once it is drawn.
    const RegionRestored restored(region, shownUncovered, leaveOutCovered(touched, call));
    if (const Rendition* exact = upright ? cache.exact(image, box.size(), snapped) : nullptr) {
        // Where a picture has no transparent pixel, copied whole where no clip cuts it, it leaves nothing of what was
        // there before: what it covers there needs no clearing first.
        const bool overwrites = paint.color.a == 255 && paint.blend != Blend::Additive &&
                                exact->width == snapped.width && exact->height == snapped.height && isUnclipped();
        clearParts(snapped, overwrites ? exact->core.movedWithin(snapped.x, snapped.y, snapped) : OpaqueCross{});
        if (surface)
            return lay(*exact, snapped, paint);
        SDL_Texture* texture = cache.textureOf(*exact);
        setPaint(texture, paint, exact->opaque);
        copy(texture, snapped);
        return;
    }
    // An upright picture without a rendition at its exact size is drawn from a scalable one for
    // now. Noting its box and call makes the next frame draw it again; turned pictures are not
    // noted.
    if (upright)
        standIns.push_back({touched, call});
    const Rendition& scalable = cache.scalable(image, samplingScale(map));
    const Transform toScreen = map * renditionToImage(scalable, image.size());
    // Nothing is known to be overwritten by a scaled or turned picture, so all it touches is
    // cleared first.
    clearParts(touched, {});
    if (accelerated)
        drawQuad(scalable, toScreen, touched, paint);
    else if (toScreen.isInvertible())
        drawWarped(scalable, toScreen, touched.intersection(screen), paint);
}

// SDL keeps mode and tint on the texture, so all three are set at each use, or the last drawing's
// would linger. Accelerated drawing takes the premultiplied mode and tint; otherwise an opaque
// picture at full alpha is copied without blending, unless it is additive.
void SdlCanvas::setPaint(SDL_Texture* texture, const Paint& paint, bool opaque) const {
    SDL_Color tint{paint.color.r, paint.color.g, paint.color.b, paint.color.a};
    SDL_BlendMode mode = opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (accelerated) {
        tint = premultipliedTint(paint.color);
        mode = premultipliedMode(paint.blend);
    } else if (paint.blend == Blend::Additive) {
        mode = SDL_BLENDMODE_ADD;
    }
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
}

void SdlCanvas::lay(const Rendition& rendition, const PixelRect& box, const Paint& paint) {
    // What the renderer still has to draw goes first.
    SDL_RenderFlush(renderer);
    forEachVisiblePart(box, [&](const SDL_Rect& part) {
        layOnto(rendition.bitmap, rendition.opaque, {part.x - box.x, part.y - box.y, part.w, part.h}, paint,
                pixelAt(part.x, part.y), stride());
    });
}

void SdlCanvas::copy(SDL_Texture* texture, const PixelRect& box) {
    forEachVisiblePart(box, [&](const SDL_Rect& part) {
        // The same piece counted from the corner of the box: for a box at x = 100, a part at x =
        // 130 reads from column 30. Both have one size, so SDL does not scale.
        const SDL_Rect from{part.x - box.x, part.y - box.y, part.w, part.h};
        SDL_RenderCopy(renderer, texture, &from, &part);
    });
}

// Two triangles share the diagonal from corner 0 to corner 2. Each corner's share of the size
// serves as its texture coordinate as well, and the tint travels in the corners' colours.
void SdlCanvas::drawQuad(const Rendition& rendition, const Transform& toScreen, const PixelRect& box,
                         const Paint& paint) {
    const Size size = Size{1, 1}.grid(rendition.width, rendition.height);
    const auto corner = [&](Vec2 share) {
        const Vec2 point = toScreen.apply(size.at(share));
        return SDL_Vertex{{point.x, point.y}, premultipliedTint(paint.color), {share.x, share.y}};
    };
    const SDL_Vertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureBlendMode(rendition.texture.get(), premultipliedMode(paint.blend));
    forEachVisiblePart(box, [&](const SDL_Rect& part) {
        // The whole quad is sent for each part, so a smaller part needs a clip to hold it in. As a
        // part lies within the box, equal sizes mean that it is the whole box.
        const bool cut = part.w != box.width || part.h != box.height;
        if (cut)
            SDL_RenderSetClipRect(renderer, &part);
        SDL_RenderGeometry(renderer, rendition.texture.get(), corners, 4, kTriangles, 6);
        if (cut)
            SDL_RenderSetClipRect(renderer, nullptr);
    });
}

void SdlCanvas::drawWarped(const Rendition& rendition, const Transform& toScreen, const PixelRect& box,
                           const Paint& paint) {
    // Only the part that this frame draws is sampled.
    PixelRect reach;
    // The box around all open rectangles; it may take in pixels between them, which the drawing by
    // parts below leaves alone.
    for (const PixelRect& open : region)
        reach = reach.isEmpty() ? open : reach.united(open);
    const PixelRect part = box.intersection(reach);
    if (part.isEmpty())
        return;
    if (surface) {
        // What the renderer still has to draw goes first.
        SDL_RenderFlush(renderer);
        if (spin.follows(rendition.image, rendition.bitmap, toScreen, paint, screen))
            return forEachVisiblePart(part, [&](const SDL_Rect& piece) {
                spin.drawOnto({piece.x, piece.y, piece.w, piece.h}, pixelAt(piece.x, piece.y), stride());
            });
        forEachVisiblePart(part, [&](const SDL_Rect& piece) {
            warpOnto(rendition.bitmap, toScreen.inverse(), box, {piece.x, piece.y, piece.w, piece.h}, paint,
                     pixelAt(piece.x, piece.y), stride());
        });
        return;
    }
    // As large as the screen, so any part fits, since the box was cut to the screen beforehand.
    if (!scratch)
        scratch.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, screen.width,
                                        screen.height));
    const SDL_Rect area{0, 0, part.width, part.height};
    void* pixels = nullptr;
    int pitch = 0;
    // If the texture could not be made or locked, the picture is left out of this frame.
    if (SDL_LockTexture(scratch.get(), &area, &pixels, &pitch) != 0)
        return;
    // SDL gives the pitch in bytes, and a pixel takes 4: a pitch of 7680 is a row of 1920 pixels.
    warpPart(rendition.bitmap, toScreen.inverse(), box, part, static_cast<std::uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(scratch.get());
    setPaint(scratch.get(), paint, false);
    copy(scratch.get(), part);
}

} // namespace vork
