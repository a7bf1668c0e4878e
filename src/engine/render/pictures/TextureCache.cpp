#include "engine/render/pictures/TextureCache.h"

#include "engine/base/Hash.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vork {
namespace {

/// The nearest whole number, halves away from 0, as `std::lround` gives it without a call: a float's sum with a half
/// is exact as a double.
long rounded(float value) {
    const double near = std::isnan(value) ? 0 : std::clamp(static_cast<double>(value), -1e15, 1e15);
    return static_cast<long>(near < 0 ? near - 0.5 : near + 0.5);
}

/// Where an image at a size is kept, whatever the box it fills.
std::uint64_t sizeKey(const Image& image, Size shown) {
    return hashOf(image.key(), rounded(shown.width * 64), rounded(shown.height * 64));
}

bool isOpaquePixel(Pixel pixel) {
    return pixel >> 24 == 255;
}

/// Large rectangles around the middle of the bitmap without a transparent pixel, as panels and backgrounds have inside
/// their rounded or ragged edges: the opaque run of the middle row, stretched up and down as far as each of its rows
/// is opaque, and the largest such rectangle of that run cut in a little from either end, when it is another. Empty
/// when the middle is not opaque.
OpaqueCross opaqueCore(const Bitmap& bitmap) {
    if (bitmap.width == 0 || bitmap.height == 0)
        return {};
    const int middleX = bitmap.width / 2;
    const int middleY = bitmap.height / 2;
    const Pixel* middle = bitmap.row(middleY);
    if (!isOpaquePixel(middle[middleX]))
        return {};
    int left = middleX;
    int right = middleX + 1;
    while (left > 0 && isOpaquePixel(middle[left - 1]))
        --left;
    while (right < bitmap.width && isOpaquePixel(middle[right]))
        ++right;
    PixelRect across;
    PixelRect best;
    constexpr int kTries = 8;
    for (int cut = 0; cut < kTries; ++cut) {
        // Cutting in up to a quarter of the run from each end gets past corners rounded that far.
        const int in = (right - left) * cut / (4 * kTries);
        const auto opaqueRow = [&](int y) {
            const Pixel* row = bitmap.row(y);
            return std::all_of(row + left + in, row + right - in, isOpaquePixel);
        };
        int top = middleY;
        int bottom = middleY + 1;
        while (top > 0 && opaqueRow(top - 1))
            --top;
        while (bottom < bitmap.height && opaqueRow(bottom))
            ++bottom;
        const PixelRect tried{left + in, top, right - left - 2 * in, bottom - top};
        if (cut == 0)
            across = tried;
        if (static_cast<long long>(tried.width) * tried.height > static_cast<long long>(best.width) * best.height)
            best = tried;
        // Cutting in further only narrows a rectangle that already runs from top to bottom.
        if (top == 0 && bottom == bitmap.height)
            break;
    }
    return {across, best == across ? PixelRect{} : best};
}

/// How far from the middle of a bordered copy for sampling, in the units of an image of that size, a sample can take
/// in a coloured pixel: its farthest coloured pixel's centre, and the reach of a sample beyond that.
float reachOfCopy(const Bitmap& bordered, Size size) {
    const float unitX = size.width / static_cast<float>(std::max(bordered.width - 2, 1));
    const float unitY = size.height / static_cast<float>(std::max(bordered.height - 2, 1));
    float farthest = 0;
    for (int y = 0; y < bordered.height; ++y) {
        const Pixel* row = bordered.row(y);
        const float down = (static_cast<float>(y) + 0.5f - static_cast<float>(bordered.height) / 2) * unitY;
        for (int x = 0; x < bordered.width; ++x)
            if (row[x] != 0) {
                const float across = (static_cast<float>(x) + 0.5f - static_cast<float>(bordered.width) / 2) * unitX;
                farthest = std::max(farthest, across * across + down * down);
            }
    }
    // A sample mixes the pixels around it, up to one away each way.
    return std::sqrt(farthest) + 1.5f * std::max(unitX, unitY);
}

constexpr int kLargestSide = 4096;
constexpr long kIdleFrames = 1200;
constexpr long kIdleFramesOverBudget = 2;

std::size_t bytesOf(const Rendition& rendition) {
    return sizeof(Pixel) * rendition.width * rendition.height;
}

} // namespace

float samplingScale(const Transform& toScreen) {
    return std::max(std::hypot(toScreen.a, toScreen.b), std::hypot(toScreen.c, toScreen.d));
}

Transform renditionToImage(const Rendition& rendition, Size size) {
    const float x = size.width / static_cast<float>(rendition.width - 2);
    const float y = size.height / static_cast<float>(rendition.height - 2);
    return {x, 0, 0, -y, -x, size.height + y};
}

namespace {

/// The pixels of a box too large or too small for a copy of its own, which are sampled from a copy for sampling.
bool isSampledOnly(const PixelRect& box) {
    return box.isEmpty() || box.width > kLargestSide || box.height > kLargestSide;
}

/// The key of the copy for sampling an image at about `scale` pixels to the unit, and the factor of its size.
std::pair<std::uint64_t, float> samplingKey(const Image& image, float scale) {
    // A little magnification is fine: it keeps a gentle pulse on the copy that it starts from.
    const float halfOctaves = std::max(std::ceil(2 * std::log2(scale) - 0.3f), -8.0f);
    const Size size = image.size();
    const float factor = std::min(std::exp2(halfOctaves / 2), (kLargestSide - 2) / std::max(size.width, size.height));
    return {hashOf(image.key(), factor), factor};
}

/// The pixels of the screen that a box of a copy for sampling, drawn upright by `toScreen`, fills with opaque pixels:
/// those whose samples mix only pixels of the box, less one all round for the rounding of the walk over them.
PixelRect sampledWithin(const PixelRect& box, const Transform& toScreen) {
    if (box.width < 2 || box.height < 2)
        return {};
    // A sample at a point mixes the pixels whose centres lie around it.
    const Rect centres = toScreen.apply(Rect{static_cast<float>(box.x) + 0.5f, static_cast<float>(box.y) + 0.5f,
                                             static_cast<float>(box.width - 1), static_cast<float>(box.height - 1)});
    const int left = static_cast<int>(std::ceil(centres.x - 0.5f)) + 1;
    const int top = static_cast<int>(std::ceil(centres.y - 0.5f)) + 1;
    const int right = static_cast<int>(std::ceil(centres.right() - 0.5f)) - 1;
    const int bottom = static_cast<int>(std::ceil(centres.top() - 0.5f)) - 1;
    return right > left && bottom > top ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

} // namespace

const Rendition* TextureCache::exact(const Image& image, Size shown, const PixelRect& box, bool render) {
    if (isSampledOnly(box))
        return nullptr;
    const std::uint64_t atSize = sizeKey(image, shown);
    const std::uint64_t key = hashOf(atSize, box.width, box.height);
    asked.push_back(image.key());
    if (const Rendition* found = find(key))
        return found;
    asked.push_back(atSize);
    return isResizing(image, atSize) || !render ? nullptr
                                                : &keep(key, image, upload(image.render(box.width, box.height)));
}

bool TextureCache::isResizing(const Image& image, std::uint64_t atSize) const {
    const auto before = [this](std::uint64_t key) { return std::ranges::binary_search(askedBefore, key); };
    return before(image.key()) && !before(atSize);
}

OpaqueCross TextureCache::coverOf(const Image& image, const Transform& toScreen) const {
    const Rect box = toScreen.apply(Rect{0, 0, image.size().width, image.size().height});
    const PixelRect snapped = PixelRect::nearest(box);
    const std::uint64_t atSize = sizeKey(image, box.size());
    if (!isSampledOnly(snapped)) {
        if (const Kept* found = renditions.find(hashOf(atSize, snapped.width, snapped.height)))
            return found->rendition->core.movedWithin(snapped.x, snapped.y, snapped);
        // Not kept at this size, it gets a copy of its own when drawn, unless its size is changing.
        if (!isResizing(image, atSize))
            return {};
    }
    const Kept* sampled = renditions.find(samplingKey(image, samplingScale(toScreen)).first);
    if (!sampled)
        return {};
    const Transform fromCopy = toScreen * renditionToImage(*sampled->rendition, image.size());
    const OpaqueCross& core = sampled->rendition->core;
    return {sampledWithin(core.across, fromCopy), sampledWithin(core.upAndDown, fromCopy)};
}

const Rendition& TextureCache::scalable(const Image& image, float scale) {
    const auto [key, factor] = samplingKey(image, scale);
    if (const Rendition* found = find(key))
        return *found;
    const Size size = image.size();

    const PixelRect inner = PixelRect::around({0, 0, size.width * factor, size.height * factor});
    Bitmap bordered(inner.width + 2, inner.height + 2);
    bordered.paste(image.render(inner.width, inner.height), 1, 1);
    float& reach = images[image.key()].reach;
    reach = std::max(reach, reachOfCopy(bordered, size));
    if (accelerated)
        return keep(key, image, upload(std::move(bordered)));
    OpaqueCross core = opaqueCore(bordered);
    return keep(key, image,
                {.bitmap = std::move(bordered), .width = inner.width + 2, .height = inner.height + 2, .core = core});
}

float TextureCache::reachOf(const Image& image) const {
    const OfImage* found = images.find(image.key());
    return found ? found->reach : 0;
}

Rendition TextureCache::upload(Bitmap bitmap) const {
    Rendition rendition{.width = bitmap.width, .height = bitmap.height, .opaque = bitmap.isOpaque()};
    if (accelerated) {
        rendition.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                  bitmap.width, bitmap.height));
        SDL_UpdateTexture(rendition.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
        SDL_SetTextureScaleMode(rendition.texture.get(), SDL_ScaleModeLinear);
        return rendition;
    }
    rendition.core = rendition.opaque ? OpaqueCross{bitmap.area(), {}} : opaqueCore(bitmap);
    rendition.bitmap = std::move(bitmap);
    return rendition;
}

SDL_Texture* TextureCache::textureOf(const Rendition& rendition) const {
    if (rendition.texture)
        return rendition.texture.get();
    // SDL's software renderer blends straight alpha.
    std::vector<std::uint32_t> straight(rendition.bitmap.pixels.size());
    std::ranges::transform(rendition.bitmap.pixels, straight.begin(), unpremultiplied);
    const auto format = rendition.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    // Static textures would be run-length encoded by the software renderer, again at every change of opacity.
    rendition.texture.reset(
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, rendition.width, rendition.height));
    SDL_UpdateTexture(rendition.texture.get(), nullptr, straight.data(), rendition.width * 4);
    SDL_SetTextureScaleMode(rendition.texture.get(), SDL_ScaleModeLinear);
    return rendition.texture.get();
}

const Rendition& TextureCache::keep(std::uint64_t key, const Image& image, Rendition rendition) {
    rendition.image = image.key();
    ++images[image.key()].copies;
    bytes += bytesOf(rendition);
    return *renditions.insert(key, {std::make_unique<Rendition>(std::move(rendition)), frame}).rendition;
}

const Rendition* TextureCache::find(std::uint64_t key) {
    Kept* found = renditions.find(key);
    if (!found)
        return nullptr;
    found->lastUse = frame;
    return found->rendition.get();
}

void TextureCache::endFrame(std::size_t budget) {
    std::ranges::sort(asked);
    asked.erase(std::ranges::unique(asked).begin(), asked.end());
    askedBefore.swap(asked);
    asked.clear();
    ++frame;
    for (long idle = kIdleFrames; idle >= kIdleFramesOverBudget; idle /= 2) {
        if (bytes <= budget && (idle < kIdleFrames || frame % 60 != 0))
            return;
        bool imageLetGo = false;
        renditions.eraseIf([&](std::uint64_t, const Kept& kept) {
            const bool stale = frame - kept.lastUse > idle;
            if (stale) {
                bytes -= bytesOf(*kept.rendition);
                imageLetGo = --images.find(kept.rendition->image)->copies == 0 || imageLetGo;
            }
            return stale;
        });
        if (imageLetGo)
            images.eraseIf([](std::uint64_t, const OfImage& image) { return image.copies == 0; });
    }
}

} // namespace vork
