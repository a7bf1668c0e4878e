#include "engine/render/frame/Backdrop.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vork {
namespace {

/// A new scene or popup may still be fading, sliding or bouncing in for this long.
constexpr long kSettleFrames = 30;
/// The picture has this many times fewer pixels across than the view; the stretch then blurs it.
constexpr int kShrink = 16;
constexpr int kSmallestSide = 4;
/// The bars keep this much of the light, out of 256, so that the eye stays on the game.
constexpr unsigned kShade = 100;
constexpr Pixel kOpaque = 0xFF000000;

/// The parts of the output around a view centred in it, the empty ones included.
std::array<PixelRect, 4> barsAround(const PixelRect& output, const PixelRect& view) {
    const int right = view.x + view.width;
    const int bottom = view.y + view.height;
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
                    const Pixel pixel = row[std::clamp(x + dx, 0, picture.width - 1)];
                    for (int channel = 0; channel < 3; ++channel)
                        sum[channel] += pixel >> (8 * channel) & 0xFF;
                }
            }
            Pixel mean = kOpaque;
            for (int channel = 0; channel < 3; ++channel)
                mean |= sum[channel] / 9 * kShade / 256 << (8 * channel);
            result.row(y)[x] = mean;
        }
    }
    return result;
}

/// The part of a picture of the view that shows on the output when the picture is scaled until it covers the
/// output, centred. Rounded to whole pixels of the picture, which the blur hides.
SDL_Rect coveringPart(const PixelRect& output, const PixelRect& view, int pictureWidth, int pictureHeight) {
    const float scale = std::max(static_cast<float>(output.width) / static_cast<float>(view.width),
                                 static_cast<float>(output.height) / static_cast<float>(view.height));
    const auto shown = [scale](int outputSide, int viewSide, int pictureSide) {
        const float share = static_cast<float>(outputSide) / (static_cast<float>(viewSide) * scale);
        return std::clamp(static_cast<int>(std::lround(share * static_cast<float>(pictureSide))), 1, pictureSide);
    };
    const int width = shown(output.width, view.width, pictureWidth);
    const int height = shown(output.height, view.height, pictureHeight);
    return {(pictureWidth - width) / 2, (pictureHeight - height) / 2, width, height};
}

/// The popups and panels near the top of the scene, where screens open: their number and the last of them.
std::pair<std::size_t, const Node*> layersOf(const Scene* scene) {
    std::pair<std::size_t, const Node*> found{0, nullptr};
    const auto look = [&found](const Ref<Node>& node) {
        if (dynamic_cast<const Layer*>(node.get())) {
            ++found.first;
            found.second = node.get();
        }
    };
    if (scene) {
        for (const Ref<Node>& child : scene->children()) {
            look(child);
            std::ranges::for_each(child->children(), look);
        }
    }
    return found;
}

} // namespace

std::vector<PixelRect> Backdrop::draw(const PixelRect& output, const PixelRect& view, bool whole) {
    std::vector<PixelRect> drawn;
    if (view.isEmpty() || !hasBars(output, view))
        return drawn;
    const bool due = isDueAt(output);
    if (!due && !whole)
        return drawn;
    if (due)
        take(output, view);
    if (!cover)
        return drawn;
    for (const PixelRect& bar : barsAround(output, view)) {
        if (bar.isEmpty())
            continue;
        const SDL_Rect area = toSdl(bar);
        SDL_RenderCopy(renderer, cover.get(), &area, &area);
        drawn.push_back(bar);
    }
    return drawn;
}

bool Backdrop::isDue(const PixelRect& output, const PixelRect& view) {
    return !view.isEmpty() && hasBars(output, view) && isDueAt(output);
}

bool Backdrop::isDueAt(const PixelRect& output) {
    const Director& director = Director::instance();
    Scene* scene = director.runningScene();
    const std::pair<std::size_t, const Node*> layers = layersOf(scene);
    if (watched.get() != scene || watchedLayers != layers) {
        watched = scene;
        watchedLayers = layers;
        watchedSince = director.frameCount();
        current = false;
    }
    return !cover || output != covered || (!current && director.frameCount() - watchedSince >= kSettleFrames);
}

void Backdrop::take(const PixelRect& output, const PixelRect& view) {
    current = Director::instance().frameCount() - watchedSince >= kSettleFrames;
    covered = output;
    int width = 0;
    int height = 0;
    const Texture picture = shrunk(view, width, height);
    cover.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, output.width, output.height));
    if (!picture || !cover) {
        cover.reset();
        return;
    }
    SDL_SetTextureBlendMode(cover.get(), SDL_BLENDMODE_NONE);
    // Only the part that shows is stretched: a copy that overflows the target would go through a scratch surface.
    const SDL_Rect part = coveringPart(output, view, width, height);
    SDL_SetRenderTarget(renderer, cover.get());
    SDL_RenderCopy(renderer, picture.get(), &part, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
}

Texture Backdrop::shrunk(const PixelRect& view, int& width, int& height) const {
    Bitmap screen(view.width, view.height);
    const SDL_Rect area = toSdl(view);
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, screen.pixels.data(),
                             view.width * static_cast<int>(sizeof(Pixel))) != 0)
        return {nullptr, SDL_DestroyTexture};
    width = std::max(view.width / kShrink, kSmallestSide);
    height = std::max(view.height / kShrink, kSmallestSide);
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
