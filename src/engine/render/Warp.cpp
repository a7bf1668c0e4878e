#include "engine/render/Warp.h"

#include "engine/render/PixelMath.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vork {
namespace {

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
[[gnu::always_inline]] inline Pixel bilinearAtOnce(const Pixel* upper, const Pixel* lower, unsigned shareU,
                                                   unsigned shareV) {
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

    /// The sample as it is mixed, premultiplied.
    Pixel premultipliedAt(std::int64_t u, std::int64_t v) const {
#if defined(__SSE2__)
        return mixed(u, v, [](const Pixel* upper, const Pixel* lower, unsigned shareU, unsigned shareV) {
            return bilinearAtOnce(upper, lower, shareU, shareV);
        });
#else
        return mixed(u, v, bilinear);
#endif
    }

    template <class Mix>
    Pixel mixed(std::int64_t u, std::int64_t v, Mix mix) const {
        const Pixel* upper = pixels + (v >> 16) * width + (u >> 16);
        const Pixel* lower = upper + width;
        if ((upper[0] | upper[1] | lower[0] | lower[1]) == 0)
            return 0;
        return mix(upper, lower, u >> 8 & 0xFF, v >> 8 & 0xFF);
    }
    template <class Mix>
    std::uint32_t sample(std::int64_t u, std::int64_t v, Mix mix) const {
        return straight(mixed(u, v, mix));
    }

    const Pixel* pixels;
    std::int64_t width;
};

/// Calls `onRow(y, span, u, v)` for each row y of `part`, counted from its top: the span of its columns, counted from
/// its left, where the row crosses the picture, and where the first of them samples it. Rows and columns are walked
/// from the area's corner, so that each pixel is sampled where the whole area's walk would sample it.
template <class OnRow>
void eachRow(const Walk& walk, const PixelRect& part, OnRow onRow) {
    const int first = part.x - walk.area.x;
    const int last = first + part.width;
    for (int y = 0; y < part.height; ++y) {
        const Walk::Row row = walk.row(part.y - walk.area.y + y);
        const Span whole = row.inside(walk, walk.area.width);
        const int begin = std::clamp(whole.begin, first, last);
        const int end = std::clamp(whole.end, begin, last);
        onRow(y, Span{begin - first, end - first}, row.u + begin * walk.stepU, row.v + begin * walk.stepV);
    }
}

/// x / 255, rounded, for each of the two channels of a word that `kEvenChannels` picks; each at most 255 * 255.
constexpr std::uint32_t dividedBy255(std::uint32_t channels) {
    const std::uint32_t rounded = channels + 0x00800080;
    return (rounded + (rounded >> 8 & kEvenChannels)) >> 8 & kEvenChannels;
}

/// Every channel times `factor` / 255, rounded.
constexpr Pixel timesShare(Pixel pixel, std::uint32_t factor) {
    return dividedBy255((pixel & kEvenChannels) * factor) | dividedBy255((pixel >> 8 & kEvenChannels) * factor) << 8;
}

/// A paint's colour and opacity applied to premultiplied pixels: each colour channel times colour and opacity, the
/// alpha times the opacity.
class Tint {
public:
    explicit Tint(Color color)
        : plain(color == kWhite), faded(color.r == 255 && color.g == 255 && color.b == 255), alpha(color.a),
          red(dividedBy255(std::uint32_t{color.r} * color.a)), green(dividedBy255(std::uint32_t{color.g} * color.a)),
          blue(dividedBy255(std::uint32_t{color.b} * color.a)) {}

    Pixel of(Pixel pixel) const {
        if (plain || pixel == 0)
            return pixel;
        if (faded)
            return timesShare(pixel, alpha);
        const auto channel = [pixel](int shift, std::uint32_t factor) {
            return dividedBy255((pixel >> shift & 0xFF) * factor) << shift;
        };
        return channel(24, alpha) | channel(16, red) | channel(8, green) | channel(0, blue);
    }

private:
    bool plain;
    bool faded;
    std::uint32_t alpha;
    std::uint32_t red;
    std::uint32_t green;
    std::uint32_t blue;
};

/// A premultiplied pixel over one of the screen, whose top byte is kept as it is.
[[gnu::always_inline]] inline Pixel laidOver(Pixel under, Pixel over) {
    const std::uint32_t left = 255 - (over >> 24);
    const Pixel kept = dividedBy255((under & kEvenChannels) * left) | dividedBy255((under >> 8 & 0xFF) * left) << 8;
    return (under & kAlpha) | (kept + (over & ~kAlpha));
}

/// A premultiplied pixel added to one of the screen, each channel up to its brightest.
Pixel added(Pixel under, Pixel over) {
    const auto channel = [&](int shift) {
        return std::min<std::uint32_t>((under >> shift & 0xFF) + (over >> shift & 0xFF), 255) << shift;
    };
    return (under & kAlpha) | channel(16) | channel(8) | channel(0);
}

/// `warpOnto` with the way of laying each pixel on chosen beforehand, so that the loop over the pixels holds no
/// choice but whether the picture is clear there.
template <class Lay>
void warpOntoBy(const Bitmap& source, const Walk& walk, const PixelRect& part, std::uint32_t* target, int targetStride,
                Lay lay) {
    const Sampler sampler(source);
    eachRow(walk, part, [&](int y, Span span, std::int64_t u, std::int64_t v) {
        std::uint32_t* line = target + static_cast<std::ptrdiff_t>(y) * targetStride;
        for (int x = span.begin; x < span.end; ++x, u += walk.stepU, v += walk.stepV)
            if (const Pixel over = sampler.premultipliedAt(u, v); over != 0)
                line[x] = lay(line[x], over);
    });
}

} // namespace

void warp(const Bitmap& source, const Transform& screenToSource, const PixelRect& area, std::uint32_t* out,
          int outStride) {
    warpPart(source, screenToSource, area, area, out, outStride);
}

void warpPart(const Bitmap& source, const Transform& screenToSource, const PixelRect& area, const PixelRect& part,
              std::uint32_t* out, int outStride) {
    const Walk walk(source, screenToSource, area);
    const Sampler sampler(source);
    eachRow(walk, part, [&](int y, Span span, std::int64_t u, std::int64_t v) {
        std::uint32_t* line = out + static_cast<std::ptrdiff_t>(y) * outStride;
        std::fill(line, line + span.begin, 0);
        for (int x = span.begin; x < span.end; ++x, u += walk.stepU, v += walk.stepV)
            line[x] = sampler.at(u, v);
        std::fill(line + span.end, line + part.width, 0);
    });
}

void warpOnto(const Bitmap& source, const Transform& screenToSource, const PixelRect& area, const PixelRect& part,
              const Paint& paint, std::uint32_t* target, int targetStride) {
    const Walk walk(source, screenToSource, area);
    const Tint tint(paint.color);
    if (paint.blend == Blend::Additive)
        warpOntoBy(source, walk, part, target, targetStride,
                   [&tint](Pixel under, Pixel over) { return added(under, tint.of(over)); });
    else if (paint.color == kWhite)
        warpOntoBy(source, walk, part, target, targetStride,
                   [](Pixel under, Pixel over) { return laidOver(under, over); });
    else
        warpOntoBy(source, walk, part, target, targetStride,
                   [&tint](Pixel under, Pixel over) { return laidOver(under, tint.of(over)); });
}

void warpEachPixel(const Bitmap& source, const Transform& screenToSource, const PixelRect& area, std::uint32_t* out,
                   int outStride, bool premultiplied) {
    const Walk walk(source, screenToSource, area);
    const Sampler sampler(source);
    for (int y = 0; y < area.height; ++y, out += outStride) {
        const Walk::Row row = walk.row(y);
        for (int x = 0; x < area.width; ++x) {
            const std::int64_t u = row.u + x * walk.stepU;
            const std::int64_t v = row.v + x * walk.stepV;
            const bool inside = u >= 0 && u < walk.limitU && v >= 0 && v < walk.limitV;
            out[x] = !inside ? 0 : premultiplied ? sampler.mixed(u, v, bilinear) : sampler.plainlyAt(u, v);
        }
    }
}

} // namespace vork
