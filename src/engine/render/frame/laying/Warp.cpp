#include "engine/render/frame/laying/Warp.h"

#include "engine/render/PixelMath.h"
#include "engine/render/frame/laying/Laying.h"
#include "engine/render/frame/laying/WideLaying.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#endif

namespace vork {
namespace {

/// The pixels [begin, end) of a row.
struct Span {
    int begin = 0;
    int end = 0;
};

/// A whole number divided by one above 0, rounded down, and what is left, from 0 up to the divisor: one division
/// gives both.
struct Divided {
    std::int64_t quotient = 0;
    std::int64_t remainder = 0;
};

Divided floorDivided(std::int64_t x, std::int64_t divisor) {
    const std::int64_t quotient = x / divisor;
    const std::int64_t remainder = x % divisor;
    return remainder < 0 ? Divided{quotient - 1, remainder + divisor} : Divided{quotient, remainder};
}

/// The x in [0, count) for which start + x * step lies in [0, limit): exact, in whole numbers, so that it agrees
/// with a test of each pixel. `last` is limit - 1 divided by the size of the step, the same for every row, so that
/// a row costs one division: the first and the last place inside lie as many whole steps apart as fit in limit - 1,
/// or one fewer where the walk starts further past a whole step than limit - 1 reaches.
Span within(std::int64_t start, std::int64_t step, std::int64_t limit, Divided last, int count) {
    if (step == 0)
        return start >= 0 && start < limit ? Span{0, count} : Span{};
    const Divided from = floorDivided(start, std::abs(step));
    const std::int64_t steps = last.quotient - (from.remainder > last.remainder);
    // Forwards the walk enters at its first place at or past 0, and leaves after `steps` more; backwards it leaves
    // after its last place at or past 0, which lies `steps` after where it enters.
    const std::int64_t low = step > 0 ? -from.quotient : from.quotient - steps;
    const std::int64_t high = step > 0 ? -from.quotient + steps : from.quotient;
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
            const Span acrossU = within(u, walk.stepU, walk.limitU, walk.lastU, count);
            const Span acrossV = within(v, walk.stepV, walk.limitV, walk.lastV, count);
            const int begin = std::max(acrossU.begin, acrossV.begin);
            return {begin, std::max(begin, std::min(acrossU.end, acrossV.end))};
        }
    };

    Walk(const Bitmap& source, const Transform& screenToSource, const PixelRect& area)
        : screenToSource(screenToSource), area(area), stepU(fixed(screenToSource.a)), stepV(fixed(screenToSource.b)),
          // The last column and row only ever take part as the right or lower neighbour.
          limitU(std::int64_t{std::max(source.width - 1, 0)} << 16),
          limitV(std::int64_t{std::max(source.height - 1, 0)} << 16), lastU(steps(limitU - 1, stepU)),
          lastV(steps(limitV - 1, stepV)) {}

    Row row(int y) const {
        const Vec2 start =
            screenToSource.apply(Vec2{static_cast<float>(area.x) + 0.5f, static_cast<float>(area.y + y) + 0.5f});
        return {fixed(start.x - 0.5f), fixed(start.y - 0.5f)};
    }

    /// How many whole steps fit in a distance, and what is left.
    static Divided steps(std::int64_t distance, std::int64_t step) {
        return step == 0 ? Divided{} : floorDivided(distance, std::abs(step));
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
    Divided lastU;
    Divided lastV;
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

#if defined(__SSE2__)
/// Two samples side by side, the channels of each in four 16-bit lanes, premultiplied and mixed as `bilinear` mixes
/// them, from the two pixels of the picture's row above each and of the row below, and the shares of the right and
/// of the lower ones (the first sample's share in the four low lanes, the second's above). Each lane sums to at most
/// 255 * 256 + 128, as in `bilinearAtOnce`.
[[gnu::always_inline]] inline __m128i twoMixed(__m128i upperFirst, __m128i upperSecond, __m128i lowerFirst,
                                               __m128i lowerSecond, __m128i right, __m128i down) {
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i whole = _mm_set1_epi16(256);
    const __m128i left = _mm_sub_epi16(whole, right);
    const __m128i up = _mm_sub_epi16(whole, down);
    const auto mix = [&half](__m128i a, __m128i weightA, __m128i b, __m128i weightB) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, weightA), _mm_mullo_epi16(b, weightB)), half), 8);
    };
    // Each row's left pixels of both samples, then its right ones.
    const auto across = [&](__m128i ofFirst, __m128i ofSecond) {
        const __m128i both = laying::widened(ofFirst);
        const __m128i bothNext = laying::widened(ofSecond);
        return mix(_mm_unpacklo_epi64(both, bothNext), left, _mm_unpackhi_epi64(both, bothNext), right);
    };
    return mix(across(upperFirst, upperSecond), up, across(lowerFirst, lowerSecond), down);
}

/// Whether all the lanes are clear.
[[gnu::always_inline]] inline bool allClear(__m128i lanes) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(lanes, _mm_setzero_si128())) == 0xFFFF;
}

/// The two pixels of a row of the picture from `at` on.
[[gnu::always_inline]] inline __m128i twoPixels(const Pixel* at) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
}

/// `twoMixed` of the samples at (u, v) and (u, v) one step on, both inside the picture short of its last column and
/// row; clear where all that they mix is.
[[gnu::always_inline]] inline __m128i twoSamples(const Sampler& sampler, std::int64_t u, std::int64_t v,
                                                 std::int64_t nextU, std::int64_t nextV) {
    const Pixel* first = sampler.pixels + (v >> 16) * sampler.width + (u >> 16);
    const Pixel* second = sampler.pixels + (nextV >> 16) * sampler.width + (nextU >> 16);
    const __m128i upperFirst = twoPixels(first);
    const __m128i upperSecond = twoPixels(second);
    const __m128i lowerFirst = twoPixels(first + sampler.width);
    const __m128i lowerSecond = twoPixels(second + sampler.width);
    if (allClear(_mm_or_si128(_mm_or_si128(upperFirst, upperSecond), _mm_or_si128(lowerFirst, lowerSecond))))
        return _mm_setzero_si128();
    // The first sample's share four times, then the second's.
    const auto shares = [](std::int64_t at, std::int64_t nextAt) {
        return _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(at >> 8 & 0xFF)),
                                  _mm_set1_epi16(static_cast<short>(nextAt >> 8 & 0xFF)));
    };
    return twoMixed(upperFirst, upperSecond, lowerFirst, lowerSecond, shares(u, nextU), shares(v, nextV));
}

/// A coordinate in 16.16 fixed point as a 32-bit lane holds it, wrapped around past its range.
std::int32_t wrapped(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

/// Four samples a step along a row of the screen, where they lie in 32-bit lanes: the source's coordinates, in 16.16
/// fixed point, and so the place of each sample's upper left pixel, come out of a few instructions for all four. Exact
/// for a picture narrower and lower than 32768 pixels, whose coordinates inside it fit the lanes: a coordinate off the
/// picture wraps around in them, and the walk is asked only for steps that lie wholly inside.
class FourAtOnce {
public:
    static bool fits(const Bitmap& source) { return source.width < 32768 && source.height < 32768; }

    /// What every row of a picture shares: how far each lane lies from the first, the step of four, and how a place
    /// in the picture is counted. Worked out once for all of them.
    struct Steps {
        Steps(const Sampler& sampler, const Walk& walk)
            : laneU(lanes(walk.stepU)), laneV(lanes(walk.stepV)), stepU(_mm_set1_epi32(wrapped(4 * walk.stepU))),
              stepV(_mm_set1_epi32(wrapped(4 * walk.stepV))),
              columnAndRow(_mm_set1_epi32(static_cast<std::int32_t>(sampler.width << 16 | 1))) {}

        __m128i laneU;
        __m128i laneV;
        __m128i stepU;
        __m128i stepV;
        __m128i columnAndRow;
    };

    // The steps are copied, so that the writes to the screen, which may alias anything as far as the compiler knows,
    // do not make each step load them again.
    FourAtOnce(const Sampler& sampler, const Steps& steps, std::int64_t u, std::int64_t v)
        : sampler(sampler), u(_mm_add_epi32(_mm_set1_epi32(wrapped(u)), steps.laneU)),
          v(_mm_add_epi32(_mm_set1_epi32(wrapped(v)), steps.laneV)), stepU(steps.stepU), stepV(steps.stepV),
          columnAndRow(steps.columnAndRow) {}

    /// The next four samples, the first two in `low` and the others in `high` as `twoMixed` gives them; false, and
    /// nothing given, where all that they mix is clear.
    [[gnu::always_inline]] bool next(__m128i& low, __m128i& high) {
        const __m128i places = placesNow();
        const Pixel* first = sampler.pixels + _mm_cvtsi128_si32(places);
        const Pixel* second = sampler.pixels + _mm_cvtsi128_si32(_mm_shuffle_epi32(places, 1));
        const Pixel* third = sampler.pixels + _mm_cvtsi128_si32(_mm_shuffle_epi32(places, 2));
        const Pixel* fourth = sampler.pixels + _mm_cvtsi128_si32(_mm_shuffle_epi32(places, 3));
        const std::int64_t width = sampler.width;
        const __m128i upper[] = {twoPixels(first), twoPixels(second), twoPixels(third), twoPixels(fourth)};
        const __m128i lower[] = {twoPixels(first + width), twoPixels(second + width), twoPixels(third + width),
                                 twoPixels(fourth + width)};
        const __m128i ofU = u;
        const __m128i ofV = v;
        u = _mm_add_epi32(u, stepU);
        v = _mm_add_epi32(v, stepV);
        const __m128i any =
            _mm_or_si128(_mm_or_si128(_mm_or_si128(upper[0], upper[1]), _mm_or_si128(upper[2], upper[3])),
                         _mm_or_si128(_mm_or_si128(lower[0], lower[1]), _mm_or_si128(lower[2], lower[3])));
        if (allClear(any))
            return false;
        // Each lane's share in both of its 16-bit halves, then each of the first two four times, and of the others.
        const auto shares = [](__m128i at) {
            const __m128i share = _mm_and_si128(_mm_srli_epi32(at, 8), _mm_set1_epi32(0xFF));
            const __m128i twice = _mm_or_si128(share, _mm_slli_epi32(share, 16));
            return std::pair{_mm_unpacklo_epi32(twice, twice), _mm_unpackhi_epi32(twice, twice)};
        };
        const auto [rightLow, rightHigh] = shares(ofU);
        const auto [downLow, downHigh] = shares(ofV);
        low = twoMixed(upper[0], upper[1], lower[0], lower[1], rightLow, downLow);
        high = twoMixed(upper[2], upper[3], lower[2], lower[3], rightHigh, downHigh);
        return true;
    }

    /// `next` where the processor has AVX2: the four samples mixed side by side in 256-bit lanes, the first two in
    /// the low half as `twoMixed` gives them and the others in the high half, to the same bits.
    [[gnu::target("avx2"), gnu::always_inline]] inline bool nextWide(__m256i& mixed) {
        const __m128i places = placesNow();
        const Pixel* first = sampler.pixels + _mm_cvtsi128_si32(places);
        const Pixel* second = sampler.pixels + _mm_extract_epi32(places, 1);
        const Pixel* third = sampler.pixels + _mm_extract_epi32(places, 2);
        const Pixel* fourth = sampler.pixels + _mm_extract_epi32(places, 3);
        const std::int64_t width = sampler.width;
        // The first and third samples' two pixels of a row, and the second and fourth's.
        const auto pairs = [](const Pixel* low, const Pixel* high) {
            return _mm_castpd_si128(
                _mm_loadh_pd(_mm_castsi128_pd(twoPixels(low)), reinterpret_cast<const double*>(high)));
        };
        const __m128i upperFirstThird = pairs(first, third);
        const __m128i upperSecondFourth = pairs(second, fourth);
        const __m128i lowerFirstThird = pairs(first + width, third + width);
        const __m128i lowerSecondFourth = pairs(second + width, fourth + width);
        const __m128i ofU = u;
        const __m128i ofV = v;
        u = _mm_add_epi32(u, stepU);
        v = _mm_add_epi32(v, stepV);
        const __m128i any = _mm_or_si128(_mm_or_si128(upperFirstThird, upperSecondFourth),
                                         _mm_or_si128(lowerFirstThird, lowerSecondFourth));
        if (_mm_testz_si128(any, any))
            return false;
        const __m256i whole = _mm256_set1_epi16(256);
        const __m256i right = wideShares(ofU);
        const __m256i down = wideShares(ofV);
        const __m256i left = _mm256_sub_epi16(whole, right);
        const __m256i up = _mm256_sub_epi16(whole, down);
        mixed = wide::mixed(wideAcross(upperFirstThird, upperSecondFourth, left, right), up,
                            wideAcross(lowerFirstThird, lowerSecondFourth, left, right), down);
        return true;
    }

private:
    /// Each 32-bit lane's share, the second byte of its coordinate, in four 16-bit lanes: the first two lanes' in the
    /// low half, the others' in the high half.
    [[gnu::target("avx2"), gnu::always_inline]] static inline __m256i wideShares(__m128i at) {
        const __m256i spread = _mm256_setr_epi8(1, -128, 1, -128, 1, -128, 1, -128, 9, -128, 9, -128, 9, -128, 9, -128,
                                                1, -128, 1, -128, 1, -128, 1, -128, 9, -128, 9, -128, 9, -128, 9, -128);
        return _mm256_shuffle_epi8(_mm256_cvtepu32_epi64(at), spread);
    }
    /// A row's pixels of the four samples mixed across, from the first and third samples' two pixels and the second
    /// and fourth's.
    [[gnu::target("avx2"), gnu::always_inline]] static inline __m256i
    wideAcross(__m128i firstThird, __m128i secondFourth, __m256i left, __m256i right) {
        // Side by side in each half, the left pixels of its two samples, then their right ones.
        const __m256i widenedFirstThird = _mm256_cvtepu8_epi16(firstThird);
        const __m256i widenedSecondFourth = _mm256_cvtepu8_epi16(secondFourth);
        return wide::mixed(_mm256_unpacklo_epi64(widenedFirstThird, widenedSecondFourth), left,
                           _mm256_unpackhi_epi64(widenedFirstThird, widenedSecondFourth), right);
    }

    /// Where each lane's sample's upper left pixel lies in the picture, counted from its first: each lane's column
    /// in its low half and row in its high half, multiplied by 1 and by the width and added.
    [[gnu::always_inline]] __m128i placesNow() const {
        return _mm_madd_epi16(_mm_or_si128(_mm_srli_epi32(u, 16), _mm_and_si128(v, _mm_set1_epi32(~0xFFFF))),
                              columnAndRow);
    }
    /// 0, 1, 2 and 3 steps, wrapped as the coordinates are.
    static __m128i lanes(std::int64_t step) {
        return _mm_set_epi32(wrapped(3 * step), wrapped(2 * step), wrapped(step), 0);
    }

    const Sampler& sampler;
    __m128i u;
    __m128i v;
    __m128i stepU;
    __m128i stepV;
    __m128i columnAndRow;
};

/// Eight samples a step along a row of the screen, as `FourAtOnce` takes four, in AVX2's lanes. The two pixels that
/// each sample mixes of a row of the picture are loaded into a 64-bit lane, so that they come out in the halves that
/// `wide::eightOnto` takes: the first, second, fifth and sixth samples' in one, the others in the other. Each is
/// loaded into all four 64-bit lanes and blended into its own, which takes none of the processor's shuffling, the
/// most taken of its work here. Exact where `FourAtOnce` is.
class EightAtOnce {
public:
    /// What every row of a picture shares, in plain numbers, so that it is worked out once where AVX2 may not be used:
    /// how far each lane lies from the first, the step of eight, and how a place in the picture is counted.
    struct Steps {
        Steps(const Sampler& sampler, const Walk& walk)
            : laneU(lanes(walk.stepU)), laneV(lanes(walk.stepV)), stepU(wrapped(8 * walk.stepU)),
              stepV(wrapped(8 * walk.stepV)), columnAndRow(static_cast<std::int32_t>(sampler.width << 16 | 1)) {}

        std::array<std::int32_t, 8> laneU;
        std::array<std::int32_t, 8> laneV;
        std::int32_t stepU;
        std::int32_t stepV;
        std::int32_t columnAndRow;
    };

    /// The pixels that eight samples mix, and where the samples lie: `upper` and `lower` the rows of the picture at
    /// and below each, the first, second, fifth and sixth samples' in `[0]`; `u` and `v` a sample to each 32-bit lane.
    struct Loaded {
        __m256i upper[2];
        __m256i lower[2];
        __m256i u;
        __m256i v;
    };

    // The steps are copied, as in `FourAtOnce`.
    [[gnu::target("avx2"), gnu::always_inline]] EightAtOnce(const Sampler& sampler, const Steps& steps, std::int64_t u,
                                                            std::int64_t v)
        : pixels(sampler.pixels), below(sampler.pixels + sampler.width),
          u(_mm256_add_epi32(_mm256_set1_epi32(wrapped(u)), load(steps.laneU))),
          v(_mm256_add_epi32(_mm256_set1_epi32(wrapped(v)), load(steps.laneV))), stepU(_mm256_set1_epi32(steps.stepU)),
          stepV(_mm256_set1_epi32(steps.stepV)), columnAndRow(_mm256_set1_epi32(steps.columnAndRow)) {}

    /// The next eight samples' pixels, which must all lie inside the picture.
    [[gnu::target("avx2"), gnu::always_inline]] Loaded next() {
        // Each lane's column in its low half and row in its high half, multiplied by 1 and by the width and added.
        const __m256i places = _mm256_madd_epi16(
            _mm256_or_si256(_mm256_srli_epi32(u, 16), _mm256_and_si256(v, _mm256_set1_epi32(~0xFFFF))), columnAndRow);
        alignas(32) std::int32_t at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), places);
        Loaded loaded{{four(pixels, at, 0), four(pixels, at, 2)}, {four(below, at, 0), four(below, at, 2)}, u, v};
        u = _mm256_add_epi32(u, stepU);
        v = _mm256_add_epi32(v, stepV);
        return loaded;
    }

    /// Whether all that the samples mix is clear.
    [[gnu::target("avx2"), gnu::always_inline]] static bool clear(const Loaded& loaded) {
        return wide::allClear(_mm256_or_si256(_mm256_or_si256(loaded.upper[0], loaded.upper[1]),
                                              _mm256_or_si256(loaded.lower[0], loaded.lower[1])));
    }

    /// Half of the samples mixed as `bilinear` mixes them, premultiplied, in 16-bit lanes: `half` 0 the first,
    /// second, fifth and sixth, 1 the others.
    [[gnu::target("avx2"), gnu::always_inline]] static __m256i mixed(const Loaded& loaded, int half) {
        const __m256i whole = _mm256_set1_epi16(256);
        const __m256i right = shares(loaded.u, half);
        const __m256i down = shares(loaded.v, half);
        const __m256i left = _mm256_sub_epi16(whole, right);
        const __m256i up = _mm256_sub_epi16(whole, down);
        return wide::mixed(across(loaded.upper[half], left, right), up, across(loaded.lower[half], left, right), down);
    }

private:
    /// The shares of half of the samples, the second byte of their coordinates, each in four 16-bit lanes as `mixed`
    /// takes them: the first two lanes of each half of `at` for `half` 0, its last two for 1.
    [[gnu::target("avx2"), gnu::always_inline]] static __m256i shares(__m256i at, int half) {
        const auto byte = static_cast<char>(1 + 8 * half);
        const auto next = static_cast<char>(byte + 4);
        const __m128i spread = _mm_setr_epi8(byte, -128, byte, -128, byte, -128, byte, -128, next, -128, next, -128,
                                             next, -128, next, -128);
        return _mm256_shuffle_epi8(at, _mm256_broadcastsi128_si256(spread));
    }
    /// A row's two pixels of four samples, one to each 64-bit lane, mixed across.
    [[gnu::target("avx2"), gnu::always_inline]] static __m256i across(__m256i pairs, __m256i left, __m256i right) {
        // The first pair of each half, widened, then the second: the left pixels of both side by side, then the
        // right ones.
        const __m256i zero = _mm256_setzero_si256();
        const __m256i ofFirst = _mm256_unpacklo_epi8(pairs, zero);
        const __m256i ofSecond = _mm256_unpackhi_epi8(pairs, zero);
        return wide::mixed(_mm256_unpacklo_epi64(ofFirst, ofSecond), left, _mm256_unpackhi_epi64(ofFirst, ofSecond),
                           right);
    }
    /// The two pixels of a row at each of the places `from` and one on, and four and five on, one to each 64-bit
    /// lane.
    [[gnu::target("avx2"), gnu::always_inline]] static __m256i four(const Pixel* row, const std::int32_t* at,
                                                                    int from) {
        return _mm256_blend_epi32(_mm256_blend_epi32(all(row + at[from]), all(row + at[from + 1]), 0x0C),
                                  _mm256_blend_epi32(all(row + at[from + 4]), all(row + at[from + 5]), 0xC0), 0xF0);
    }
    /// The two pixels from `at` on, in every 64-bit lane.
    [[gnu::target("avx2"), gnu::always_inline]] static __m256i all(const Pixel* at) {
        return _mm256_castpd_si256(_mm256_broadcast_sd(reinterpret_cast<const double*>(at)));
    }

    [[gnu::target("avx2"), gnu::always_inline]] static __m256i load(const std::array<std::int32_t, 8>& lanes) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lanes.data()));
    }
    /// The steps from the first sample to each lane's, wrapped as the coordinates are.
    static std::array<std::int32_t, 8> lanes(std::int64_t step) {
        std::array<std::int32_t, 8> all{};
        for (std::size_t lane = 0; lane < all.size(); ++lane)
            all[lane] = wrapped(static_cast<std::int64_t>(lane) * step);
        return all;
    }

    const Pixel* pixels;
    const Pixel* below;
    __m256i u;
    __m256i v;
    __m256i stepU;
    __m256i stepV;
    __m256i columnAndRow;
};
#endif

/// `warpOntoBy` a pixel at a time, on any processor: the measure that the wider lanes must match.
template <class Lay>
void warpOneAtATime(const Bitmap& source, const Walk& walk, const PixelRect& part, std::uint32_t* target,
                    int targetStride, const Lay& lay) {
    const Sampler sampler(source);
    eachRow(walk, part, [&](int y, Span span, std::int64_t u, std::int64_t v) {
        std::uint32_t* line = target + static_cast<std::ptrdiff_t>(y) * targetStride;
        for (int x = span.begin; x < span.end; ++x, u += walk.stepU, v += walk.stepV)
            if (const Pixel over = sampler.premultipliedAt(u, v); over != 0)
                line[x] = lay.one(line[x], over);
    });
}

#if defined(__SSE2__)
/// Where the columns of a row sample an upright picture, which they do alike on every row: the first of the two
/// pixels that each mixes across and its share of the second, as `twoSamples` has them; and the last two rows of the
/// picture mixed so. Each row of the screen mixes two rows of the picture, and the next row of the screen mostly one
/// of the same two, which is kept.
class Columns {
public:
    void layOut(const Walk& walk, Span span, std::int64_t u, int width) {
        const auto count = static_cast<std::size_t>(span.end - span.begin);
        offsets.resize(count);
        shares.resize(count);
        for (std::size_t column = 0; column < count; ++column, u += walk.stepU) {
            offsets[column] = static_cast<std::int32_t>(u >> 16);
            shares[column] = static_cast<unsigned>(u >> 8 & 0xFF);
        }
        const auto twoShares = [this](std::size_t first) {
            return _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(shares[first])),
                                      _mm_set1_epi16(static_cast<short>(shares[first + 1])));
        };
        fours.clear();
        if (wide::inUse())
            for (std::size_t first = 0; first + 3 < count && fitsFour(first, width); first += 4) {
                fours.starts.push_back(offsets[first]);
                fours.picks.push_back({picksOf(first)});
                fours.sharesLow.push_back({twoShares(first)});
                fours.sharesHigh.push_back({twoShares(first + 2)});
            }
        // Two at a time past the columns that the wide lanes mix, two fours at a time.
        pairs.resize(count / 2);
        for (std::size_t pair = fours.starts.size() / 2 * 4; pair < pairs.size(); ++pair) {
            const __m128i right = twoShares(2 * pair);
            pairs[pair] = {_mm_sub_epi16(_mm_set1_epi16(256), right), right};
        }
        for (Row& row : rows)
            row.index = -1;
    }

    /// Row `index` of the picture mixed across, a premultiplied pixel for each column: a channel mixed of two is at
    /// most 255, so it is kept in a byte. `keep` is the other row that the caller needs.
    const Pixel* across(const Sampler& sampler, int index, int keep) {
        for (const Row& row : rows)
            if (row.index == index)
                return row.mixed.data();
        Row& row = rows[rows[0].index == keep ? 1 : 0];
        row.index = index;
        row.mixed.resize(offsets.size());
        const Pixel* pixels = sampler.pixels + index * sampler.width;
        for (auto pair = static_cast<std::size_t>(wide::mixAcross(pixels, fours, row.mixed.data()) / 2);
             pair < pairs.size(); ++pair) {
            const __m128i both = laying::widened(twoPixels(pixels + offsets[2 * pair]));
            const __m128i bothNext = laying::widened(twoPixels(pixels + offsets[2 * pair + 1]));
            const __m128i two = mixed(_mm_unpacklo_epi64(both, bothNext), pairs[pair].left,
                                      _mm_unpackhi_epi64(both, bothNext), pairs[pair].right);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(row.mixed.data() + 2 * pair), _mm_packus_epi16(two, two));
        }
        if (offsets.size() % 2 == 1) {
            const Pixel* last = pixels + offsets.back();
            row.mixed.back() = blend(last[0], last[1], shares.back());
        }
        return row.mixed.data();
    }

    /// (a * weightA + b * weightB) / 256, rounded, in each 16-bit lane.
    static __m128i mixed(__m128i a, __m128i weightA, __m128i b, __m128i weightB) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, weightA), _mm_mullo_epi16(b, weightB)),
                                            _mm_set1_epi16(0x80)),
                              8);
    }

private:
    /// Whether the four columns from `first` on take their pixels within four of the first one's, in order, and the
    /// pixel after the last of those four lies within the row of `width` pixels.
    bool fitsFour(std::size_t first, int width) const {
        const std::int32_t start = offsets[first];
        const auto near = [&](std::size_t column) { return offsets[column] >= start && offsets[column] - start <= 3; };
        return near(first + 1) && near(first + 2) && near(first + 3) && start + 4 < width;
    }

    /// The bytes of the pixels that the four columns from `first` on take, counted from the first one's.
    __m128i picksOf(std::size_t first) const {
        const auto pick = [&](std::size_t column) {
            const auto pixel = static_cast<std::uint32_t>(offsets[first + column] - offsets[first]);
            return static_cast<int>(4 * pixel * 0x01010101u + 0x03020100u);
        };
        return _mm_setr_epi32(pick(0), pick(1), pick(2), pick(3));
    }

    /// The shares of the left and right pixels of two columns, the first's in the four low lanes.
    struct Pair {
        __m128i left;
        __m128i right;
    };
    struct Row {
        int index = -1;
        std::vector<Pixel> mixed;
    };

    std::vector<std::int32_t> offsets;
    std::vector<unsigned> shares;
    std::vector<Pair> pairs;
    /// The same columns, four at a time, where the processor has the lanes to mix them so.
    wide::FourColumns fours;
    Row rows[2];
};

/// Two premultiplied pixels in 16-bit lanes laid onto the screen at `at`, unless both are clear.
template <class Lay>
[[gnu::always_inline]] inline void layTwo(std::uint32_t* at, __m128i over, const Lay& lay) {
    if (allClear(over))
        return;
    auto* pixels = reinterpret_cast<__m128i*>(at);
    _mm_storel_epi64(pixels, lay.two(_mm_loadl_epi64(pixels), over));
}

/// Four premultiplied pixels, the first two in the 16-bit lanes of `low` and the others in `high`, laid onto the
/// screen at `at`, unless all are clear. A clear pixel laid leaves the screen's as it was, so they go together.
template <class Lay>
[[gnu::always_inline]] inline void layFour(std::uint32_t* at, __m128i low, __m128i high, const Lay& lay) {
    if (!allClear(_mm_or_si128(low, high)))
        laying::fourOnto(at, _mm_packus_epi16(low, high), low, high, lay);
}

/// Whether each column of the screen samples the picture one whole column on from the last, as where a picture keeps
/// its width and only stretches up and down: every column then mixes its two pixels across in the same shares.
bool columnsLineUp(const Walk& walk) {
    return walk.stepU == std::int64_t{1} << 16;
}

/// `count` premultiplied pixels of a row of the screen from two rows of samples mixed across, `share` of each lower
/// one with the rest of the upper one (the mix down of `bilinear`), laid onto the screen at `line`: eight at a time
/// where the processor has the lanes, then four, then one.
template <class Lay>
void layMixedDown(const Pixel* upper, const Pixel* lower, unsigned share, std::uint32_t* line, int count,
                  const Lay& lay) {
    int x = wide::layMixedDown(upper, lower, share, line, count, lay);
    const __m128i down = _mm_set1_epi16(static_cast<short>(share));
    const __m128i up = _mm_sub_epi16(_mm_set1_epi16(256), down);
    const __m128i zero = _mm_setzero_si128();
    for (; x + 3 < count; x += 4) {
        const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + x));
        const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + x));
        // Most of a picture's clear stretch is clear above and below, and needs no mixing.
        if (allClear(_mm_or_si128(top, bottom)))
            continue;
        layFour(line + x, Columns::mixed(_mm_unpacklo_epi8(top, zero), up, _mm_unpacklo_epi8(bottom, zero), down),
                Columns::mixed(_mm_unpackhi_epi8(top, zero), up, _mm_unpackhi_epi8(bottom, zero), down), lay);
    }
    for (; x < count; ++x)
        if (const Pixel over = blend(upper[x], lower[x], share); over != 0)
            line[x] = lay.one(line[x], over);
}

/// `warpOntoBy` for a picture that stands upright, however stretched: every row samples it in the same columns, and
/// each row of the picture is mixed across once for the rows of the screen that mix it down. Where each column takes
/// one whole column of the picture, as where it only stretches up and down, its rows are mixed down as they are. Kept
/// out of line, so that the loop over a turned picture's rows stays within `warpOntoBy`.
template <class Lay>
[[gnu::noinline]] void warpUprightBy(const Bitmap& source, const Walk& walk, const PixelRect& part,
                                     std::uint32_t* target, int targetStride, const Lay& lay) {
    // Kept from one picture to the next, so that drawing one costs no allocation.
    thread_local Columns columns;
    const Sampler sampler(source);
    std::optional<bool> wholeColumns;
    eachRow(walk, part, [&](int y, Span span, std::int64_t u, std::int64_t v) {
        if (span.begin >= span.end)
            return;
        if (!wholeColumns) {
            wholeColumns = columnsLineUp(walk) && (u >> 8 & 0xFF) == 0;
            if (!*wholeColumns)
                columns.layOut(walk, span, u, source.width);
        }
        const auto upper = static_cast<int>(v >> 16);
        const Pixel* top = sampler.pixels + upper * sampler.width + (u >> 16);
        const Pixel* bottom = top + sampler.width;
        if (!*wholeColumns) {
            top = columns.across(sampler, upper, upper + 1);
            bottom = columns.across(sampler, upper + 1, upper);
        }
        layMixedDown(top, bottom, static_cast<unsigned>(v >> 8 & 0xFF),
                     target + static_cast<std::ptrdiff_t>(y) * targetStride + span.begin, span.end - span.begin, lay);
    });
}
#endif

#if defined(__SSE2__)
/// Four pixels in 16-bit lanes, the first two in the low half, as four pixels.
[[gnu::target("avx2"), gnu::always_inline]] inline __m128i narrowedWide(__m256i lanes) {
    return _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi16(lanes, lanes), 0b1000));
}

/// `layFour` laying over as they are, with the four premultiplied pixels in the 16-bit lanes of `over`, the first two
/// in its low half: the same steps, all four at once.
[[gnu::target("avx2"), gnu::always_inline]] inline void layFourOverWide(std::uint32_t* at, __m256i over) {
    auto* pixels = reinterpret_cast<__m128i*>(at);
    const __m128i under = _mm_loadu_si128(pixels);
    // Four opaque pixels, told by the 16-bit lanes of their alphas, leave nothing of the screen's but its top bytes.
    // Four clear ones are laid as any others, which leaves the screen's as it was: samples of pixels that are not all
    // clear seldom are.
    constexpr unsigned kAlphaLanes = 0xC0C0C0C0;
    if ((static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi16(over, _mm256_set1_epi16(255)))) & kAlphaLanes) ==
        kAlphaLanes)
        return _mm_storeu_si128(pixels, laying::withTopOf(under, narrowedWide(over)));
    _mm_storeu_si128(pixels, laying::withTopOf(under, narrowedWide(wide::laidOver(_mm256_cvtepu8_epi16(under), over))));
}

/// `layFour` in AVX2's lanes, with the four premultiplied pixels in the 16-bit lanes of `mixed`, the first two in its
/// low half.
template <class Lay>
[[gnu::target("avx2"), gnu::always_inline]] inline void layFourWide(std::uint32_t* at, __m256i mixed, const Lay& lay) {
    if constexpr (std::is_same_v<Lay, laying::Over>)
        layFourOverWide(at, mixed);
    else
        layFour(at, _mm256_castsi256_si128(mixed), _mm256_extracti128_si256(mixed, 1), lay);
}

/// The stretch of a row of a turned picture that `warpOntoBy` takes eight pixels at a time, in AVX2's lanes, then
/// four; gives where it ends. The next eight are loaded before the last eight are laid, so that the wait for them is
/// spent laying. Kept out of line, as only what this calls may use AVX2.
template <class Lay>
[[gnu::target("avx2"), gnu::noinline]] int layEightsWide(const Sampler& sampler, const Walk& walk,
                                                         const EightAtOnce::Steps& eights,
                                                         const FourAtOnce::Steps& fours, Span span, std::int64_t u,
                                                         std::int64_t v, std::uint32_t* line, const Lay& lay) {
    int x = span.begin;
    if (x + 7 < span.end) {
        EightAtOnce samples(sampler, eights, u, v);
        const __m256i tint = wide::tintOf(lay);
        EightAtOnce::Loaded next = samples.next();
        for (; x + 7 < span.end; x += 8) {
            const EightAtOnce::Loaded now = next;
            if (x + 15 < span.end)
                next = samples.next();
            if (EightAtOnce::clear(now))
                continue;
            const __m256i low = EightAtOnce::mixed(now, 0);
            const __m256i high = EightAtOnce::mixed(now, 1);
            wide::eightOnto<Lay>(line + x, _mm256_packus_epi16(low, high), low, high, tint);
        }
    }
    if (x + 3 < span.end) {
        const std::int64_t taken = x - span.begin;
        FourAtOnce samples(sampler, fours, u + taken * walk.stepU, v + taken * walk.stepV);
        if (__m256i mixed; samples.nextWide(mixed))
            layFourWide(line + x, mixed, lay);
        x += 4;
    }
    return x;
}
#endif

/// `warpOnto` with the way of laying each pixel on chosen beforehand, so that the loop over the pixels holds no
/// choice but whether the picture is clear there. Pixels are taken four or two at a time where the lanes allow.
template <class Lay>
void warpOntoBy(const Bitmap& source, const Walk& walk, const PixelRect& part, std::uint32_t* target, int targetStride,
                const Lay& lay, [[maybe_unused]] WarpLanes lanes) {
#if defined(__SSE2__)
    if (lanes == WarpLanes::One)
        return warpOneAtATime(source, walk, part, target, targetStride, lay);
    if (walk.stepV == 0 && walk.screenToSource.c == 0)
        return warpUprightBy(source, walk, part, target, targetStride, lay);
    const Sampler sampler(source);
    const bool fourAtOnce = FourAtOnce::fits(source);
    const FourAtOnce::Steps steps(sampler, walk);
    const EightAtOnce::Steps eights(sampler, walk);
    const bool wide = lanes == WarpLanes::Avx2;
    eachRow(walk, part, [&](int y, Span span, std::int64_t u, std::int64_t v) {
        std::uint32_t* line = target + static_cast<std::ptrdiff_t>(y) * targetStride;
        int x = span.begin;
        if (fourAtOnce && x + 3 < span.end) {
            if (wide) {
                x = layEightsWide(sampler, walk, eights, steps, span, u, v, line, lay);
            } else {
                FourAtOnce samples(sampler, steps, u, v);
                __m128i low;
                __m128i high;
                for (; x + 3 < span.end; x += 4)
                    if (samples.next(low, high))
                        layFour(line + x, low, high, lay);
            }
            u += (x - span.begin) * walk.stepU;
            v += (x - span.begin) * walk.stepV;
        }
        for (; x + 1 < span.end; x += 2, u += 2 * walk.stepU, v += 2 * walk.stepV) {
            layTwo(line + x, twoSamples(sampler, u, v, u + walk.stepU, v + walk.stepV), lay);
        }
        for (; x < span.end; ++x, u += walk.stepU, v += walk.stepV)
            if (const Pixel over = sampler.premultipliedAt(u, v); over != 0)
                line[x] = lay.one(line[x], over);
    });
#else
    warpOneAtATime(source, walk, part, target, targetStride, lay);
#endif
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

WarpLanes widestWarpLanes() {
#if defined(__SSE2__)
    return wide::available() ? WarpLanes::Avx2 : WarpLanes::Sse2;
#else
    return WarpLanes::One;
#endif
}

WarpLanes lanesInUse() {
    return wide::inUse() ? widestWarpLanes() : std::min(widestWarpLanes(), WarpLanes::Sse2);
}

void warpOnto(const Bitmap& source, const Transform& screenToSource, const PixelRect& area, const PixelRect& part,
              const Paint& paint, std::uint32_t* target, int targetStride) {
    warpOnto(source, screenToSource, area, part, paint, target, targetStride, lanesInUse());
}

void warpOnto(const Bitmap& source, const Transform& screenToSource, const PixelRect& area, const PixelRect& part,
              const Paint& paint, std::uint32_t* target, int targetStride, WarpLanes lanes) {
    const Walk walk(source, screenToSource, area);
    laying::byPaint(paint, [&](const auto& lay) { warpOntoBy(source, walk, part, target, targetStride, lay, lanes); });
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
