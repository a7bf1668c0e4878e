/*
 * Fills the bars that a centred view leaves on the output with a darkened blur of the view itself.
 * `draw` asks `isDue` whether the kept texture still serves, has `take` rebuild it if not, and
 * copies the parts that lie under the bars. `take` reads the view back from the renderer through
 * `shrunk`, so the view must already be drawn when `draw` is called.
 */
#include "engine/render/Backdrop.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <algorithm>
#include <array>

namespace vork {
namespace {

/// A new scene may still be fading or sliding in for this long.
constexpr long kSettleFrames = 30;
/// The picture has this many times fewer pixels across than the view; the stretch then blurs it.
constexpr int kShrink = 16;
constexpr int kSmallestSide = 4;
/// The bars keep this much of the light, out of 256, so that the eye stays on the game.
constexpr unsigned kShade = 100;
constexpr Pixel kOpaque = 0xFF000000;

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

/// The parts of the output around a view centred in it, the empty ones included.
std::array<PixelRect, 4> barsAround(const PixelRect& output, const PixelRect& view) {
    const int right = view.x + view.width;
    const int bottom = view.y + view.height;
    // The side bars take the whole height and the other two only the view's width, so that none
    // overlap.
    return {{{0, 0, view.x, output.height},
             {right, 0, output.width - right, output.height},
             {view.x, 0, view.width, view.y},
             {view.x, bottom, view.width, output.height - bottom}}};
}

bool hasBars(const PixelRect& output, const PixelRect& view) {
    return std::ranges::any_of(barsAround(output, view), [](const PixelRect& bar) { return !bar.isEmpty(); });
}

/// Each pixel the mean of its 3 x 3 neighbourhood (clamped at the edges), darkened and opaque.
Bitmap softened(const Bitmap& picture) {
    Bitmap result(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            std::array<unsigned, 3> sum{};
            for (int dy = -1; dy <= 1; ++dy) {
                const Pixel* row = picture.row(std::clamp(y + dy, 0, picture.height - 1));
                for (int dx = -1; dx <= 1; ++dx) {
                    // In a corner the clamping counts the corner pixel four times, so the divisor
                    // is 9 everywhere.
                    const Pixel pixel = row[std::clamp(x + dx, 0, picture.width - 1)];
                    for (int channel = 0; channel < 3; ++channel)
                        sum[channel] += pixel >> (8 * channel) & 0xFF;
                }
            }
            Pixel mean = kOpaque;
            // White sums to 2295, which gives 255, then 25500 / 256 = 99, so each result fits its
            // eight bits.
            for (int channel = 0; channel < 3; ++channel)
                mean |= sum[channel] / 9 * kShade / 256 << (8 * channel);
            result.row(y)[x] = mean;
        }
    }
    return result;
}

/// The view scaled until it covers the output, centred.
SDL_Rect coverOf(const PixelRect& output, const PixelRect& view) {
    // The larger ratio wins, so one side may overhang: 1440 x 1080 over 1920 x 1080 scales by 4/3
    // to 1920 x 1440, placed at y = -180.
    const float scale = std::max(static_cast<float>(output.width) / static_cast<float>(view.width),
                                 static_cast<float>(output.height) / static_cast<float>(view.height));
    const int width = static_cast<int>(static_cast<float>(view.width) * scale + 0.5f);
    const int height = static_cast<int>(static_cast<float>(view.height) * scale + 0.5f);
    return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

} // namespace

void Backdrop::draw(const PixelRect& output, const PixelRect& view) {
    // An empty view would make `coverOf` divide by zero.
    if (view.isEmpty() || !hasBars(output, view))
        return;
    if (isDue(output))
        take(output, view);
    if (!cover)
        return;
    for (const PixelRect& bar : barsAround(output, view)) {
        if (bar.isEmpty())
            continue;
        // The texture is as large as the output, so one rectangle serves as both source and
        // destination.
        const SDL_Rect area = toSdl(bar);
        SDL_RenderCopy(renderer, cover.get(), &area, &area);
    }
}

// Also notes a change of scene, which restarts the count of frames. The old texture stays in use
// meanwhile: a scene first seen at frame 100 gets its own at 130, or sooner if the output changes
// or no texture exists.
bool Backdrop::isDue(const PixelRect& output) {
    const Director& director = Director::instance();
    if (Scene* scene = director.runningScene(); watched.get() != scene) {
        watched = scene;
        watchedSince = director.frameCount();
        current = false;
    }
    return !cover || output != covered || (!current && director.frameCount() - watchedSince >= kSettleFrames);
}

void Backdrop::take(const PixelRect& output, const PixelRect& view) {
    // A picture taken before the scene has settled leaves this false, so that another is taken
    // once it has.
    current = Director::instance().frameCount() - watchedSince >= kSettleFrames;
    covered = output;
    const Texture picture = shrunk(view);
    cover.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, output.width, output.height));
    if (!picture || !cover) {
        // With no texture left, `isDue` asks for another try at the next `draw`.
        cover.reset();
        return;
    }
    SDL_SetTextureBlendMode(cover.get(), SDL_BLENDMODE_NONE);
    const SDL_Rect whole = coverOf(output, view);
    SDL_SetRenderTarget(renderer, cover.get());
    SDL_RenderCopy(renderer, picture.get(), nullptr, &whole);
    SDL_SetRenderTarget(renderer, nullptr);
}

Texture Backdrop::shrunk(const PixelRect& view) const {
    Bitmap screen(view.width, view.height);
    const SDL_Rect area = toSdl(view);
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, screen.pixels.data(),
                             view.width * static_cast<int>(sizeof(Pixel))) != 0)
        return {nullptr, SDL_DestroyTexture};
    // A 1440 x 1080 view becomes 90 x 67; one 40 wide would shrink to 2 but is held at 4.
    const int width = std::max(view.width / kShrink, kSmallestSide);
    const int height = std::max(view.height / kShrink, kSmallestSide);
    const Bitmap small = softened(screen.resampled(screen.area(), width, height));
    Texture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
                    SDL_DestroyTexture);
    if (!texture)
        return texture;
    SDL_UpdateTexture(texture.get(), nullptr, small.pixels.data(), width * static_cast<int>(sizeof(Pixel)));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace vork
