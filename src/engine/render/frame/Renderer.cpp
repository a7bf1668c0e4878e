#include "engine/render/frame/Renderer.h"

#include "engine/render/frame/Backdrop.h"
#include "engine/render/frame/FrameSketch.h"
#include "engine/render/frame/SdlCanvas.h"
#include "engine/render/frame/Underlay.h"
#include "engine/render/pictures/Pictures.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawList.h"

#include <SDL_image.h>
#include <algorithm>

namespace vork {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface makeSurface(int width, int height) {
    return {SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface};
}

PixelRect outputOf(SDL_Renderer* renderer) {
    PixelRect output;
    SDL_GetRendererOutputSize(renderer, &output.width, &output.height);
    return output;
}

/// The largest centred part of the output that has the shape of the visible world.
PixelRect viewOf(SDL_Renderer* renderer) {
    const PixelRect pixels = outputOf(renderer);
    const Size output = Size{1, 1}.grid(std::max(pixels.width, 2), std::max(pixels.height, 2));
    const Size world = Director::instance().visibleSize();
    const Size view = world * std::min(output.width / world.width, output.height / world.height);
    const Vec2 origin = output.center() - view.center();
    return PixelRect::nearest({origin.x, origin.y, view.width, view.height});
}

/// The pixels of the window that a software renderer draws on; asked only of one, as the window of another has none.
SDL_Surface* windowSurface(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

/// Beyond this share of the view, a frame that has changed is drawn whole.
constexpr double kMostChangedShare = 0.6;
/// Each drawing goes through each part: beyond this many, the nearest are joined.
constexpr std::size_t kMostChangedParts = 24;

/// Sketches the frame, and has each list note the last of its drawings that hides all beneath it; false when a list
/// began at a drawing that no longer does, so that the frame must be gathered and sketched again.
bool sketchFrame(std::vector<DrawList>& frame, FrameSketch& sketch) {
    std::size_t seen = 0;
    const auto hidesAll = [&sketch, &seen] { return sketch.hidesScreenFrom(std::exchange(seen, sketch.drawings())); };
    bool sound = true;
    for (DrawList& list : frame)
        sound = list.drawOn(sketch, hidesAll) && sound;
    return sound;
}

Transform worldToScreen(const PixelRect& view) {
    const Director& director = Director::instance();
    const float x = static_cast<float>(view.width) / director.visibleSize().width;
    const float y = static_cast<float>(view.height) / director.visibleSize().height;
    return Transform{x, 0, 0, -y, static_cast<float>(view.x), static_cast<float>(view.y + view.height)} *
           Transform::translation(-director.visibleOrigin());
}

} // namespace

struct Renderer::State {
    explicit State(SDL_Renderer* window) : target(window), canvas(target), backdrop(target) {}
    State(int width, int height)
        : memory(makeSurface(width, height)),
          ownRenderer(SDL_CreateSoftwareRenderer(memory.get()), SDL_DestroyRenderer), target(ownRenderer.get()),
          canvas(target), backdrop(target) {}

    /// Gathers what the frame draws and sketches it.
    FrameSketch gatherAndSketch(const Transform& toScreen, const PixelRect& view) {
        Director::instance().gather(frame);
        const Covers* const covers = canvas.keepsPixels() ? &canvas : nullptr;
        FrameSketch sketch = std::move(spare);
        sketch.restart(toScreen, view, covers);
        // Drawn whole every frame, nothing is left out beneath a cover: such frames show what leaving out must not
        // change.
        if (wholeAlways) {
            for (DrawList& list : frame)
                list.drawOn(sketch);
        } else if (!sketchFrame(frame, sketch)) {
            Director::instance().gather(frame);
            sketch.restart(toScreen, view, covers);
            sketchFrame(frame, sketch);
        }
        return sketch;
    }

    /// The pixels that the canvas may lay itself, if any.
    SDL_Surface* surface() const {
        return !canvas.keepsPixels() ? nullptr : memory ? memory.get() : windowSurface(target);
    }

    Surface memory{nullptr, SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> ownRenderer{nullptr, SDL_DestroyRenderer};
    SDL_Renderer* target;
    SdlCanvas canvas;
    Backdrop backdrop;
    /// What the frame draws, kept with its room from one frame to the next.
    std::vector<DrawList> frame;
    /// What the last frame drew, on an output of that size.
    FrameSketch last;
    /// The sketch before it, whose room the next frame's sketch takes over rather than making its own.
    FrameSketch spare;
    Underlay underlay;
    PixelRect lastOutput;
    std::vector<StandIn> standIns;
    bool wholeNext = true;
    bool wholeAlways = false;
};

Renderer::Renderer(SDL_Renderer* target) : state(std::make_unique<State>(target)) {}

Renderer::Renderer(int width, int height) : state(std::make_unique<State>(width, height)) {}

Renderer::~Renderer() = default;

std::vector<PixelRect> Renderer::drawFrame() {
    State& at = *state;
    const PixelRect output = outputOf(at.target);
    const PixelRect view = viewOf(at.target);
    const Transform toScreen = worldToScreen(view);
    Director& director = Director::instance();

    // Gathered once for the sketch, the files to read and the drawing: nothing changes in between.
    FrameSketch sketch = at.gatherAndSketch(toScreen, view);
    const auto drawFrameOn = [&frame = at.frame](Canvas& canvas) {
        for (DrawList& list : frame)
            list.drawOn(canvas);
    };
    Region parts = fewest(sketch.changesSince(at.last, std::exchange(at.standIns, {})), kMostChangedParts);
    at.underlay.follow(sketch, at.last);
    at.spare = std::exchange(at.last, std::move(sketch));

    const bool lost = std::exchange(at.wholeNext, false) || output != std::exchange(at.lastOutput, output);
    const bool barsDue = at.backdrop.isDue(output, view);
    if (!lost && !at.wholeAlways && parts.empty() && !barsDue) {
        pictures::endFrame();
        return {};
    }
    const bool whole = lost || at.wholeAlways || !at.canvas.keepsPixels() ||
                       static_cast<double>(areaOf(parts)) >
                           kMostChangedShare * static_cast<double>(view.width) * static_cast<double>(view.height);
    SDL_Surface* const surface = at.surface();
    if (at.canvas.keepsPixels())
        at.canvas.setSurface(surface);
    if (whole)
        at.canvas.beginFrame(toScreen, view);
    else
        at.canvas.beginPartFrame(toScreen, view, parts);
    if (director.takeNewPictures())
        pictures::decodeAhead(at.canvas.filesToRead(drawFrameOn));
    std::vector<FrameSketch::Covering> coverings = at.last.coverings();
    if (!whole)
        at.underlay.drawBeneath(at.canvas, surface, parts, coverings);
    at.canvas.coverWith(std::move(coverings));
    if (whole || !parts.empty())
        drawFrameOn(at.canvas);
    at.canvas.finishClearing();
    const std::vector<PixelRect> bars = at.backdrop.draw(output, view, whole);
    at.canvas.endFrame();
    at.standIns = at.canvas.takeStandIns();
    at.underlay.makeIfDue(at.canvas, surface, toScreen, view, at.last, drawFrameOn);
    pictures::endFrame();
    if (whole)
        return {output};
    parts.insert(parts.end(), bars.begin(), bars.end());
    return parts;
}

void Renderer::redrawWhole() {
    state->wholeNext = true;
}

void Renderer::drawWholeFrames(bool always) {
    state->wholeAlways = always;
}

std::vector<std::uint32_t> Renderer::pixels() const {
    const PixelRect output = outputOf(state->target);
    std::vector<std::uint32_t> all(static_cast<std::size_t>(output.width) * output.height);
    SDL_RenderReadPixels(state->target, nullptr, SDL_PIXELFORMAT_ARGB8888, all.data(),
                         output.width * static_cast<int>(sizeof(std::uint32_t)));
    return all;
}

Vec2 Renderer::pixelToWorld(Vec2 pixel) const {
    return worldToScreen(viewOf(state->target)).inverse().apply(pixel);
}

Color Renderer::colorAt(Vec2 world) const {
    const Vec2 pixel = worldToScreen(viewOf(state->target)).apply(world);
    const SDL_Rect spot{static_cast<int>(pixel.x), static_cast<int>(pixel.y), 1, 1};
    Color color;
    SDL_RenderReadPixels(state->target, &spot, SDL_PIXELFORMAT_RGBA32, &color, sizeof color);
    return color;
}

bool Renderer::savePng(const std::filesystem::path& file) const {
    const PixelRect output = outputOf(state->target);
    const Surface copy = makeSurface(output.width, output.height);
    return copy &&
           SDL_RenderReadPixels(state->target, nullptr, SDL_PIXELFORMAT_RGB888, copy->pixels, copy->pitch) == 0 &&
           IMG_SavePNG(copy.get(), file.c_str()) == 0;
}

} // namespace vork
