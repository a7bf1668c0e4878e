#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vork {
namespace {

constexpr Pixel kAlpha = 0xFF000000;
constexpr Pixel kEvenChannels = 0x00FF00FF;
/// Coordinates beyond this are far off any screen, and would overflow as pixels.
constexpr float kFarAway = 1e6f;

int pixelAt(float coordinate) {
    return static_cast<int>(std::clamp(std::isnan(coordinate) ? 0 : coordinate, -kFarAway, kFarAway));
}

PixelRect between(float left, float top, float right, float bottom) {
    return {pixelAt(left), pixelAt(top), pixelAt(right) - pixelAt(left), pixelAt(bottom) - pixelAt(top)};
}

/// A weighted sum of pixels, two channels to a word. The weights add up to 256.
struct PixelSum {
    std::uint32_t even = 0x00800080;
    std::uint32_t odd = 0x00800080;

    void add(Pixel pixel, unsigned weight) {
        even += (pixel & kEvenChannels) * weight;
        odd += (pixel >> 8 & kEvenChannels) * weight;
    }
    Pixel result() const { return (even >> 8 & kEvenChannels) | (odd & ~kEvenChannels); }
};

/// Which source pixels make up each pixel of a resized row or column.
class Filter {
public:
    Filter(int from, int to) {
        // Each output pixel averages a window of the source: its own footprint, but never less than one pixel.
        const double ratio = static_cast<double>(from) / to;
        const double window = std::max(ratio, 1.0);
        for (int i = 0; i < to; ++i) {
            const double start = std::clamp((i + 0.5) * ratio - window / 2, 0.0, std::max(from - window, 0.0));
            starts.push_back(taps.size());
            unsigned given = 0;
            for (int source = static_cast<int>(start); given < 256; ++source) {
                const double covered = std::min((source + 1 - start) / window, 1.0);
                const auto total = source >= from - 1 ? 256u : static_cast<unsigned>(std::lround(covered * 256));
                taps.push_back({source, total - given});
                given = total;
            }
        }
        starts.push_back(taps.size());
    }

    template <class Use>
    void forEachTap(int index, Use use) const {
        for (std::size_t tap = starts[index]; tap < starts[index + 1]; ++tap)
            use(taps[tap].source, taps[tap].weight);
    }

private:
    struct Tap {
        int source;
        unsigned weight;
    };

    std::vector<Tap> taps;
    std::vector<std::size_t> starts;
};

Pixel blend(Pixel from, Pixel to, unsigned share) {
    PixelSum sum;
    sum.add(from, 256 - share);
    sum.add(to, share);
    return sum.result();
}

/// 65536 * 255 / alpha, for undoing the multiplication.
constexpr auto kReciprocals = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t alpha = 1; alpha < 256; ++alpha)
        table[alpha] = 255 * 65536 / alpha;
    return table;
}();

/// A picture with a palette converts each colour once, not each pixel: most baked files have one.
Bitmap fromPalette(const SDL_Surface& surface) {
    const SDL_Palette& palette = *surface.format->palette;
    std::array<Pixel, 256> colours{};
    for (int index = 0; index < std::min(palette.ncolors, 256); ++index) {
        const SDL_Color& colour = palette.colors[index];
        colours[index] = premultiplied(std::uint32_t{colour.a} << 24 | std::uint32_t{colour.r} << 16 |
                                       std::uint32_t{colour.g} << 8 | colour.b);
    }
    // A keyed colour is left out, as a conversion to a format with alpha would leave it.
    if (Uint32 key = 0; SDL_GetColorKey(const_cast<SDL_Surface*>(&surface), &key) == 0 && key < colours.size())
        colours[key] = 0;
    Bitmap bitmap(surface.w, surface.h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* line =
            static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        std::transform(line, line + bitmap.width, bitmap.row(y), [&](std::uint8_t index) { return colours[index]; });
    }
    return bitmap;
}

/// Most files are read with their channels in the opposite order; swapping two of them is cheaper than converting.
Bitmap fromSwapped(const SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                                  static_cast<std::ptrdiff_t>(y) * surface.pitch);
        std::transform(line, line + bitmap.width, bitmap.row(y), [](std::uint32_t pixel) {
            return premultiplied((pixel & ~kEvenChannels) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16);
        });
    }
    return bitmap;
}

/// Kept here, where the warp can take it in: it runs for every pixel of every turned picture.
inline std::uint32_t straight(Pixel pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255 || alpha == 0)
        return pixel;
    const auto channel = [&](int shift) {
        return (std::min(pixel >> shift & 0xFF, alpha) * kReciprocals[alpha] + 0x8000) >> 16 << shift;
    };
    return (pixel & kAlpha) | channel(16) | channel(8) | channel(0);
}

/// x / divisor rounded down, for a divisor above 0.
std::int64_t floorDivided(std::int64_t x, std::int64_t divisor) {
    const std::int64_t quotient = x / divisor;
    return quotient - (x % divisor != 0 && x < 0);
}

std::int64_t ceilDivided(std::int64_t x, std::int64_t divisor) {
    return -floorDivided(-x, divisor);
}

/// The pixels [begin, end) of a row.
struct Span {
    int begin = 0;
    int end = 0;
};

/// The x in [0, count) for which start + x * step lies in [0, limit): exact, in whole numbers, so that it agrees
/// with a test of each pixel.
Span within(std::int64_t start, std::int64_t step, std::int64_t limit, int count) {
    if (step == 0)
        return start >= 0 && start < limit ? Span{0, count} : Span{};
    const std::int64_t low = step > 0 ? ceilDivided(-start, step) : ceilDivided(start - (limit - 1), -step);
    const std::int64_t high = step > 0 ? floorDivided(limit - 1 - start, step) : floorDivided(start, -step);
    const auto begin = static_cast<int>(std::clamp<std::int64_t>(low, 0, count));
    return {begin, static_cast<int>(std::clamp<std::int64_t>(high + 1, begin, count))};
}

/// Where each pixel of the box lands in the source, in 16.16 fixed point from pixel centre to pixel centre.
struct Walk {
    /// The start of one row of the box.
    struct Row {
        std::int64_t u;
        std::int64_t v;

        Span inside(const Walk& walk, int count) const {
            const Span acrossU = within(u, walk.stepU, walk.limitU, count);
            const Span acrossV = within(v, walk.stepV, walk.limitV, count);
            const int begin = std::max(acrossU.begin, acrossV.begin);
            return {begin, std::max(begin, std::min(acrossU.end, acrossV.end))};
        }
    };

    Walk(const Bitmap& source, const Transform& screenToSource, const PixelRect& area)
        : screenToSource(screenToSource), area(area), stepU(fixed(screenToSource.a)), stepV(fixed(screenToSource.b)),
          // The last column and row only ever take part as the right or lower neighbour.
          limitU(std::int64_t{std::max(source.width - 1, 0)} << 16),
          limitV(std::int64_t{std::max(source.height - 1, 0)} << 16) {}

    Row row(int y) const {
        const Vec2 start =
            screenToSource.apply(Vec2{static_cast<float>(area.x) + 0.5f, static_cast<float>(area.y + y) + 0.5f});
        return {fixed(start.x - 0.5f), fixed(start.y - 0.5f)};
    }

    static std::int64_t fixed(float value) {
        return static_cast<std::int64_t>(std::clamp(value, -kFarAway, kFarAway) * 65536);
    }

    Transform screenToSource;
    PixelRect area;
    std::int64_t stepU;
    std::int64_t stepV;
    std::int64_t limitU;
    std::int64_t limitV;
};

/// The four pixels around a point, mixed by their shares (0 to 255 of the right and the lower ones): the rows first,
/// then between them.
Pixel bilinear(const Pixel* upper, const Pixel* lower, unsigned shareU, unsigned shareV) {
    return blend(blend(upper[0], upper[1], shareU), blend(lower[0], lower[1], shareU), shareV);
}

#if defined(__SSE2__)
/// `bilinear` with the channels of both pixels of a row side by side, one to each 16-bit lane. Each lane sums to at
/// most 255 * 256 + 128, as each channel of `PixelSum` does, so both round alike and give the same pixel.
Pixel bilinearAtOnce(const Pixel* upper, const Pixel* lower, unsigned shareU, unsigned shareV) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    // The left pixel's four channels in the low lanes, weighed by what is left of the share; the right one's above.
    const auto weights = [](unsigned share) {
        return _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - share)),
                                  _mm_set1_epi16(static_cast<short>(share)));
    };
    const auto halvesAdded = [](__m128i lanes) { return _mm_add_epi16(lanes, _mm_srli_si128(lanes, 8)); };
    const __m128i across = weights(shareU);
    const __m128i top =
        _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper)), zero), across);
    const __m128i bottom =
        _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower)), zero), across);
    const __m128i rows =
        _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(halvesAdded(top), halvesAdded(bottom)), half), 8);
    const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(halvesAdded(_mm_mullo_epi16(rows, weights(shareV))), half), 8);
    return static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
}
#endif

/// Bilinear samples of a picture, as straight alpha. Its pixels and width are held here so that the writes to the
/// output, which could alias them as far as the compiler knows, do not make each sample load them again.
struct Sampler {
    explicit Sampler(const Bitmap& source) : pixels(source.pixels.data()), width(source.width) {}

    /// (u, v) must lie inside the picture, short of its last column and row.
    std::uint32_t at(std::int64_t u, std::int64_t v) const {
#if defined(__SSE2__)
        return sample(u, v, bilinearAtOnce);
#else
        return sample(u, v, bilinear);
#endif
    }
    /// The same, a channel at a time on any processor.
    std::uint32_t plainlyAt(std::int64_t u, std::int64_t v) const {
        return sample(u, v, bilinear);
    }

    template <class Mix>
    std::uint32_t sample(std::int64_t u, std::int64_t v, Mix mix) const {
        const Pixel* upper = pixels + (v >> 16) * width + (u >> 16);
        const Pixel* lower = upper + width;
        if ((upper[0] | upper[1] | lower[0] | lower[1]) == 0)
            return 0;
        return straight(mix(upper, lower, u >> 8 & 0xFF, v >> 8 & 0xFF));
    }

    const Pixel* pixels;
    std::int64_t width;
};

} // namespace

PixelRect PixelRect::around(const Rect& rect) {
    return between(std::floor(rect.x), std::floor(rect.y), std::ceil(rect.right()), std::ceil(rect.top()));
}

PixelRect PixelRect::nearest(const Rect& rect) {
    // A little past the half, where so many edges lie that rounding errors would decide.
    const auto snap = [](float edge) { return std::floor(edge + 0.51f); };
    return between(snap(rect.x), snap(rect.y), snap(rect.right()), snap(rect.top()));
}

PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    return {left, top, std::min(x + width, other.x + other.width) - left,
            std::min(y + height, other.y + other.height) - top};
}

Pixel premultiplied(std::uint32_t straight) {
    const std::uint32_t alpha = straight >> 24;
    return alpha == 255 ? straight : (scaled(straight, alpha + 1) & ~kAlpha) | alpha << 24;
}

std::uint32_t unpremultiplied(Pixel pixel) {
    return straight(pixel);
}

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

Bitmap Bitmap::from(SDL_Surface& surface) {
    if (SDL_MUSTLOCK(&surface) == 0 && surface.format->format == SDL_PIXELFORMAT_ABGR8888)
        return fromSwapped(surface);
    if (SDL_MUSTLOCK(&surface) == 0 && surface.format->format == SDL_PIXELFORMAT_INDEX8 && surface.format->palette)
        return fromPalette(surface);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!converted)
        return {};
    Bitmap bitmap(converted->w, converted->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* line = static_cast<const std::uint32_t*>(converted->pixels) + y * (converted->pitch / 4);
        std::transform(line, line + bitmap.width, bitmap.row(y), premultiplied);
    }
    SDL_FreeSurface(converted);
    return bitmap;
}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel >= kAlpha; });
}

Bitmap Bitmap::resampled(const PixelRect& wanted, int newWidth, int newHeight) const {
    Bitmap result(newWidth, newHeight);
    const PixelRect part = wanted.intersection(area());
    if (part.isEmpty() || result.pixels.empty())
        return result;
    if (part.width == newWidth && part.height == newHeight) {
        for (int y = 0; y < newHeight; ++y)
            std::copy_n(row(part.y + y) + part.x, newWidth, result.row(y));
        return result;
    }

    const Filter across(part.width, newWidth);
    const Filter down(part.height, newHeight);
    std::vector<PixelSum> line(part.width);
    for (int y = 0; y < newHeight; ++y) {
        std::ranges::fill(line, PixelSum{});
        down.forEachTap(y, [&](int source, unsigned weight) {
            const Pixel* from = row(part.y + source) + part.x;
            for (int x = 0; x < part.width; ++x)
                line[x].add(from[x], weight);
        });
        Pixel* to = result.row(y);
        for (int x = 0; x < newWidth; ++x) {
            PixelSum sum;
            across.forEachTap(x, [&](int source, unsigned weight) { sum.add(line[source].result(), weight); });
            to[x] = sum.result();
        }
    }
    return result;
}

void Bitmap::overlay(const Bitmap& top, int x, int y) {
    const PixelRect shared = area().intersection({x, y, top.width, top.height});
    if (shared.isEmpty())
        return;
    for (int line = shared.y; line < shared.y + shared.height; ++line) {
        const Pixel* from = top.row(line - y) + (shared.x - x);
        Pixel* to = row(line) + shared.x;
        for (int i = 0; i < shared.width; ++i)
            to[i] = from[i] + scaled(to[i], 256 - (from[i] >> 24));
    }
}

void warp(const Bitmap& source, const Transform& screenToSource, const PixelRect& area, std::uint32_t* out,
          int outStride) {
    const Walk walk(source, screenToSource, area);
    const Sampler sampler(source);
    for (int y = 0; y < area.height; ++y, out += outStride) {
        const Walk::Row row = walk.row(y);
        // Only the span where the row crosses the picture is sampled; the rest of the box stays clear.
        const Span span = row.inside(walk, area.width);
        std::fill(out, out + span.begin, 0);
        std::int64_t u = row.u + span.begin * walk.stepU;
        std::int64_t v = row.v + span.begin * walk.stepV;
        for (int x = span.begin; x < span.end; ++x, u += walk.stepU, v += walk.stepV)
            out[x] = sampler.at(u, v);
        std::fill(out + span.end, out + area.width, 0);
    }
}

void warpEachPixel(const Bitmap& source, const Transform& screenToSource, const PixelRect& area, std::uint32_t* out,
                   int outStride) {
    const Walk walk(source, screenToSource, area);
    const Sampler sampler(source);
    for (int y = 0; y < area.height; ++y, out += outStride) {
        const Walk::Row row = walk.row(y);
        for (int x = 0; x < area.width; ++x) {
            const std::int64_t u = row.u + x * walk.stepU;
            const std::int64_t v = row.v + x * walk.stepV;
            out[x] = u >= 0 && u < walk.limitU && v >= 0 && v < walk.limitV ? sampler.plainlyAt(u, v) : 0;
        }
    }
}

} // namespace vork
