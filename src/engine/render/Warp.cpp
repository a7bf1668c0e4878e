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

void warp(const Bitmap& source, const Transform& screenToSource, const PixelRect& area, std::uint32_t* out,
          int outStride) {
    warpPart(source, screenToSource, area, area, out, outStride);
}

void warpPart(const Bitmap& source, const Transform& screenToSource, const PixelRect& area, const PixelRect& part,
              std::uint32_t* out, int outStride) {
    // Rows and columns count from the area's corner, so that each pixel is sampled where the whole area's walk
    // would sample it.
    const Walk walk(source, screenToSource, area);
    const Sampler sampler(source);
    const int first = part.x - area.x;
    const int last = first + part.width;
    for (int y = part.y - area.y; y < part.y - area.y + part.height; ++y, out += outStride) {
        const Walk::Row row = walk.row(y);
        // Only the span where the row crosses the picture is sampled; the rest of the box stays clear.
        const Span whole = row.inside(walk, area.width);
        const int begin = std::clamp(whole.begin, first, last);
        const int end = std::clamp(whole.end, begin, last);
        std::fill(out, out + (begin - first), 0);
        std::int64_t u = row.u + begin * walk.stepU;
        std::int64_t v = row.v + begin * walk.stepV;
        for (int x = begin; x < end; ++x, u += walk.stepU, v += walk.stepV)
            out[x - first] = sampler.at(u, v);
        std::fill(out + (end - first), out + part.width, 0);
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
