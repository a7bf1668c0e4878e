#include "engine/render/frame/laying/Spin.h"

#include "engine/render/PixelMath.h"
#include "engine/render/frame/laying/Laying.h"
#include "engine/render/frame/laying/WideLaying.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace vork {
namespace {

/// A full turn, in the units of a pixel's angle and of the picture's turn, and in radians.
constexpr float kFullTurn = 65536;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
/// Samples round a ring for each pixel of its length, at least: looked up at the nearest, a turn is then smooth to a
/// quarter of a pixel at the rim.
constexpr float kSamplesPerPixel = 2;
constexpr int kFewestAngleBits = 3;
/// How far a drawing may stray from the size of the last one, as a share of it, and from its middle, in pixels, and
/// still count as the same; how far from even its scale may be both ways.
constexpr float kSlack = 1e-4f;
constexpr float kMiddleSlack = 1e-3f;
/// The most repeats round the middle that a picture is tried for, and how far, in any channel of any sample, a
/// repeat may stray from the first: about what the rasterising of edges at different angles gives.
constexpr std::uint32_t kMostRepeats = 64;
constexpr int kRepeatSlack = 32;
/// Near the middle, where a repeat is narrower than so many of the picture's pixels round, repeats run together in
/// any picture: those rings are not compared.
constexpr float kNarrowestRepeat = 4;

std::uint32_t angleOf(float radians) {
    const long turns = std::lround(radians / kTwoPi * kFullTurn);
    return static_cast<std::uint32_t>(turns) & 0xFFFF;
}

/// The picture's pixel, clear off its edges.
Pixel pixelOf(const Bitmap& source, int x, int y) {
    return x >= 0 && y >= 0 && x < source.width && y < source.height ? source.row(y)[x] : 0;
}

/// The picture sampled at a point, in its pixels from its top left corner, mixed as the warp mixes.
Pixel sampleAt(const Bitmap& source, Vec2 point) {
    // In 24.8 fixed point from the first pixel's centre, rounded down, as the warp walks.
    const auto fixed = [](float at) {
        const float scaled = (at - 0.5f) * 256;
        const auto whole = static_cast<int>(scaled);
        return whole - (static_cast<float>(whole) > scaled ? 1 : 0);
    };
    const int u = fixed(point.x);
    const int v = fixed(point.y);
    const int left = u >> 8;
    const int upper = v >> 8;
    const auto shareU = static_cast<unsigned>(u & 0xFF);
    const auto shareV = static_cast<unsigned>(v & 0xFF);
    if (left >= 0 && upper >= 0 && left + 1 < source.width && upper + 1 < source.height) {
        const Pixel* above = source.row(upper) + left;
        const Pixel* below = above + source.width;
        return blend(blend(above[0], above[1], shareU), blend(below[0], below[1], shareU), shareV);
    }
    return blend(blend(pixelOf(source, left, upper), pixelOf(source, left + 1, upper), shareU),
                 blend(pixelOf(source, left, upper + 1), pixelOf(source, left + 1, upper + 1), shareU), shareV);
}

/// How far from the middle, in the picture's pixels, a sample of it can take any colour.
float reachOf(const Bitmap& source) {
    const Vec2 middle{static_cast<float>(source.width) / 2, static_cast<float>(source.height) / 2};
    float farthest = -1;
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x)
            if (source.row(y)[x] != 0)
                farthest = std::max(farthest, std::hypot(static_cast<float>(x) + 0.5f - middle.x,
                                                         static_cast<float>(y) + 0.5f - middle.y));
    // A sample mixes the pixels whose centres lie less than one pixel away each way.
    return farthest < 0 ? 0 : farthest + std::numbers::sqrt2_v<float>;
}

/// The widest gap between two pixels' channels.
int gapBetween(Pixel one, Pixel other) {
    int widest = 0;
    for (int shift = 0; shift < 32; shift += 8)
        widest =
            std::max(widest, std::abs(static_cast<int>(one >> shift & 0xFF) - static_cast<int>(other >> shift & 0xFF)));
    return widest;
}

/// Samples round each of the rings of a picture that repeats itself so many times, within one repeat, as a power of
/// two.
int angleBitsFor(int ringCount, std::uint32_t repeats) {
    const float most = kTwoPi * static_cast<float>(ringCount) * kSamplesPerPixel / static_cast<float>(repeats);
    int bits = kFewestAngleBits;
    while (static_cast<float>(1 << bits) < most)
        ++bits;
    return bits;
}

/// A picture seen by ring and angle round its middle, drawn at a scale: each ring a pixel of the screen apart.
struct Resampling {
    const Bitmap& source;
    Vec2 centre;
    float scale;

    Pixel at(int ring, float angle) const {
        const float distance = (static_cast<float>(ring) + 0.5f) / scale;
        return sampleAt(source, centre + Vec2{std::cos(angle), std::sin(angle)} * distance);
    }

    /// Whether each of `repeats` parts of the rings, turned onto the first, lies within the slack of it at
    /// `1 << angleBits` samples of the first, on every how many `rings`.
    bool repeatsItself(int ringCount, std::uint32_t repeats, int angleBits, int rings) const {
        const auto inner = static_cast<int>(kNarrowestRepeat * static_cast<float>(repeats) / kTwoPi * scale);
        // The outer half of the rings at least must show it.
        if (2 * inner > ringCount)
            return false;
        const float step = kTwoPi / static_cast<float>(repeats);
        std::vector<Vec2> turns;
        for (std::uint32_t repeat = 1; repeat < repeats; ++repeat)
            turns.push_back({std::cos(step * static_cast<float>(repeat)), std::sin(step * static_cast<float>(repeat))});
        const int count = 1 << angleBits;
        for (int ring = inner + rings / 2; ring < ringCount; ring += rings) {
            const float distance = (static_cast<float>(ring) + 0.5f) / scale;
            for (int at = 0; at < count; ++at) {
                const float angle = step * (static_cast<float>(at) + 0.5f) / static_cast<float>(count);
                const Vec2 offset = Vec2{std::cos(angle), std::sin(angle)} * distance;
                const Pixel first = sampleAt(source, centre + offset);
                for (const Vec2 turn : turns) {
                    const Vec2 turned{offset.x * turn.x - offset.y * turn.y, offset.x * turn.y + offset.y * turn.x};
                    if (gapBetween(first, sampleAt(source, centre + turned)) > kRepeatSlack)
                        return false;
                }
            }
        }
        return true;
    }

    /// The most times that the picture repeats itself round its middle, 1 if it does not: tried first on a few rings,
    /// then on all at a quarter of the samples that the resampling keeps.
    std::uint32_t repeats(int ringCount) const {
        constexpr int kFewRings = 16;
        for (std::uint32_t repeats = kMostRepeats; repeats > 1; --repeats) {
            const int angleBits = angleBitsFor(ringCount, repeats);
            if (repeatsItself(ringCount, repeats, kFewestAngleBits + 2, std::max(ringCount / kFewRings, 1)) &&
                repeatsItself(ringCount, repeats, std::max(angleBits - 2, kFewestAngleBits), 1))
                return repeats;
        }
        return 1;
    }
};

} // namespace

bool Spin::Placing::sameAs(const Placing& other) const {
    return image == other.image && pixels == other.pixels && width == other.width && height == other.height &&
           screen == other.screen && std::abs(scale - other.scale) <= kSlack * scale &&
           std::abs(middle.x - other.middle.x) <= kMiddleSlack && std::abs(middle.y - other.middle.y) <= kMiddleSlack;
}

bool Spin::follows(std::uint64_t image, const Bitmap& source, const Transform& toScreen, const Paint& paint,
                   const PixelRect& screen) {
    const float scale = std::hypot(toScreen.a, toScreen.b);
    const bool turnedOnly = paint.blend == Blend::Normal && paint.color == kWhite && scale > 0 &&
                            std::abs(toScreen.a - toScreen.d) <= kSlack * scale &&
                            std::abs(toScreen.b + toScreen.c) <= kSlack * scale;
    if (!turnedOnly)
        return false;
    const Vec2 centre{static_cast<float>(source.width) / 2, static_cast<float>(source.height) / 2};
    const Placing now{image, source.pixels.data(), source.width, source.height, toScreen.apply(centre), scale, screen};
    const std::uint32_t turnNow = angleOf(std::atan2(toScreen.b, toScreen.a));
    if (holding && held.sameAs(now)) {
        turn = turnNow;
        if (!drawnThisFrame)
            fetchAhead();
        drawnThisFrame = true;
        return true;
    }
    const auto turnedInPlace = [&](const Seen& before) { return before.placing.sameAs(now) && before.turn != turnNow; };
    const auto sameAsNow = [&now](const Placing& placing) { return placing.sameAs(now); };
    const bool again = std::ranges::any_of(seenBefore, turnedInPlace) && std::ranges::none_of(refused, sameAsNow);
    if (seenNow.size() < kMostSeen)
        seenNow.push_back({now, turnNow});
    // The picture held is drawn this frame too: two pictures turning in place are not resampled in turn.
    if (!again || drawnThisFrame)
        return false;
    release();
    held = now;
    if (!resample(source)) {
        // Not tried again while it turns so.
        release();
        if (refused.size() == kMostSeen)
            refused.erase(refused.begin());
        refused.push_back(now);
        return false;
    }
    holding = true;
    turn = turnNow;
    drawnThisFrame = true;
    return true;
}

bool Spin::resample(const Bitmap& source) {
    const auto ringCount = static_cast<int>(std::ceil(reachOf(source) * held.scale));
    const Vec2 centre{static_cast<float>(source.width) / 2, static_cast<float>(source.height) / 2};
    const Resampling resampling{source, centre, held.scale};
    const auto quarter = static_cast<std::size_t>(ringCount) * static_cast<std::size_t>(ringCount);
    const auto fits = [&](std::uint32_t repeats) {
        const auto count = static_cast<std::size_t>(ringCount) << angleBitsFor(ringCount, repeats);
        return (count + quarter) * sizeof(std::uint32_t) <= kMostBytes;
    };
    if (ringCount >= 0xFFFF || !fits(kMostRepeats))
        return false;
    repeats = resampling.repeats(ringCount);
    if (!fits(repeats))
        return false;
    angleBits = angleBitsFor(ringCount, repeats);
    const int count = 1 << angleBits;
    const float step = kTwoPi / static_cast<float>(repeats) / static_cast<float>(count);
    samples.reserve(static_cast<std::size_t>(ringCount) << angleBits);
    for (int ring = 0; ring < ringCount; ++ring)
        for (int at = 0; at < count; ++at)
            samples.push_back(resampling.at(ring, step * (static_cast<float>(at) + 0.5f)));

    // The middle goes to the nearest corner or centre of a pixel each way, a quarter of a pixel at most, so that the
    // quarters mirror each other.
    const auto twice = [](float at) { return static_cast<int>(std::lround(2 * at)); };
    mirrorX = twice(held.middle.x) - 1;
    mirrorY = twice(held.middle.y) - 1;
    right = (mirrorX + 1) >> 1;
    below = (mirrorY + 1) >> 1;
    const float fromLeft = static_cast<float>(right) + 0.5f - static_cast<float>(mirrorX + 1) / 2;
    const float fromTop = static_cast<float>(below) + 0.5f - static_cast<float>(mirrorY + 1) / 2;
    const auto radius = static_cast<float>(ringCount);
    places.reserve(quarter);
    for (int y = 0; y < ringCount; ++y) {
        Row row{0, static_cast<std::uint32_t>(places.size())};
        const float dy = static_cast<float>(y) + fromTop;
        for (int x = 0; x < ringCount; ++x, ++row.length) {
            const float dx = static_cast<float>(x) + fromLeft;
            const float distance = std::hypot(dx, dy);
            if (distance >= radius)
                break;
            places.push_back(static_cast<std::uint32_t>(distance) << 16 | angleOf(std::atan2(dy, dx)));
        }
        rows.push_back(row);
    }
    return true;
}

namespace {

/// The lookups along one row of the screen, on one side of the middle and above or below it. Mirrored across the
/// middle, a pixel's angle from it goes from a to half a turn less a; up and down, to -a. The angle within a repeat is
/// the angle times the repeats, less whole turns, and a pixel takes the sample nearest to it at its ring.
template <bool kLeft, bool kAbove>
struct Lookup {
    static constexpr bool kBackwards = kLeft != kAbove;

    /// The row's places, from the middle outwards.
    const std::uint32_t* place;
    /// The place of a column: `from - x` left of the middle, `x - from` right of it.
    int from;
    const Pixel* samples;
    /// Added to the place's angle (taken from it, backwards) before it is multiplied by the repeats.
    std::uint32_t offset;
    std::uint32_t repeats;
    int angleBits;

    int placeOf(int x) const { return kLeft ? from - x : x - from; }

    Pixel sampleAt(int x) const {
        const std::uint32_t at = place[placeOf(x)];
        const std::uint32_t angle = (kBackwards ? offset - at : offset + at) * repeats & 0xFFFF;
        return samples[(at >> 16 << angleBits) | angle >> (16 - angleBits)];
    }
};

#if defined(__SSE2__)
/// Lays four pixels at a time from `x` on, while four fit before `end`; gives where it stopped.
template <bool kLeft, bool kAbove>
int layFours(const Lookup<kLeft, kAbove>& lookup, int x, int end, std::uint32_t* line) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i offsets = _mm_set1_epi32(static_cast<int>(lookup.offset));
    const __m128i low = _mm_set1_epi32(0xFFFF);
    const __m128i times = _mm_set1_epi32(static_cast<int>(lookup.repeats));
    const __m128i down = _mm_cvtsi32_si128(16 - lookup.angleBits);
    const __m128i up = _mm_cvtsi32_si128(lookup.angleBits);
    const Pixel* samples = lookup.samples;
    for (; x + 3 < end; x += 4) {
        // The places of the four pixels, the first in the low lane.
        const __m128i at =
            kLeft ? _mm_shuffle_epi32(
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(lookup.place + lookup.placeOf(x + 3))), 0x1B)
                  : _mm_loadu_si128(reinterpret_cast<const __m128i*>(lookup.place + lookup.placeOf(x)));
        const __m128i turned = lookup.kBackwards ? _mm_sub_epi32(offsets, at) : _mm_add_epi32(offsets, at);
        // The low 16 bits of each product, and nothing above them, is the angle within a repeat.
        const __m128i angle = _mm_mullo_epi16(_mm_and_si128(turned, low), times);
        const __m128i index = _mm_or_si128(_mm_sll_epi32(_mm_srli_epi32(at, 16), up), _mm_srl_epi32(angle, down));
        const __m128i four = _mm_setr_epi32(static_cast<int>(samples[_mm_cvtsi128_si32(index)]),
                                            static_cast<int>(samples[_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 1))]),
                                            static_cast<int>(samples[_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 2))]),
                                            static_cast<int>(samples[_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 3))]));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(four, zero)) == 0xFFFF)
            continue;
        auto* pixels = reinterpret_cast<__m128i*>(line + x);
        _mm_storeu_si128(pixels, laying::four(laying::Over{}, _mm_loadu_si128(pixels), _mm_unpacklo_epi8(four, zero),
                                              _mm_unpackhi_epi8(four, zero)));
    }
    return x;
}

/// The samples of the eight pixels from `x` on, the first in the low lane, gathered at once.
template <bool kLeft, bool kAbove>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i eightFrom(const Lookup<kLeft, kAbove>& lookup, int x) {
    const __m256i at =
        kLeft ? _mm256_permutevar8x32_epi32(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lookup.place + lookup.placeOf(x + 7))),
                    _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0))
              : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lookup.place + lookup.placeOf(x)));
    const __m256i offsets = _mm256_set1_epi32(static_cast<int>(lookup.offset));
    const __m256i turned = lookup.kBackwards ? _mm256_sub_epi32(offsets, at) : _mm256_add_epi32(offsets, at);
    const __m256i angle = _mm256_mullo_epi16(_mm256_and_si256(turned, _mm256_set1_epi32(0xFFFF)),
                                             _mm256_set1_epi32(static_cast<int>(lookup.repeats)));
    const __m256i index =
        _mm256_or_si256(_mm256_sll_epi32(_mm256_srli_epi32(at, 16), _mm_cvtsi32_si128(lookup.angleBits)),
                        _mm256_srl_epi32(angle, _mm_cvtsi32_si128(16 - lookup.angleBits)));
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(lookup.samples), index, sizeof(Pixel));
}

/// `layFours` eight at a time, in the wide lanes: the samples of the next eight are gathered before the last eight are
/// laid, so that the wait for them is spent laying.
template <bool kLeft, bool kAbove>
[[gnu::target("avx2")]] int layEights(const Lookup<kLeft, kAbove>& given, int x, int end, std::uint32_t* line) {
    // A copy of its own, which the stores to the screen cannot be taken to change.
    const Lookup<kLeft, kAbove> lookup = given;
    if (x + 7 >= end)
        return x;
    const __m256i zero = _mm256_setzero_si256();
    __m256i next = eightFrom(lookup, x);
    for (; x + 7 < end; x += 8) {
        const __m256i over = next;
        if (x + 15 < end)
            next = eightFrom(lookup, x + 8);
        if (_mm256_testz_si256(over, over) != 0)
            continue;
        auto* pixels = reinterpret_cast<__m256i*>(line + x);
        const __m256i under = _mm256_loadu_si256(pixels);
        const __m256i laid =
            _mm256_packus_epi16(wide::laidOver(_mm256_unpacklo_epi8(under, zero), _mm256_unpacklo_epi8(over, zero)),
                                wide::laidOver(_mm256_unpackhi_epi8(under, zero), _mm256_unpackhi_epi8(over, zero)));
        _mm256_storeu_si256(pixels, wide::withTopOf(under, laid));
    }
    return x;
}
#endif

} // namespace

template <bool kLeft, bool kAbove>
void Spin::layRow(const Row& row, int begin, int end, std::uint32_t* line, [[maybe_unused]] WarpLanes lanes) const {
    constexpr std::uint32_t kHalfTurn = 32768;
    const Lookup<kLeft, kAbove> lookup{places.data() + row.at,
                                       kLeft ? mirrorX - right : right,
                                       samples.data(),
                                       (kLeft ? kHalfTurn : 0) - turn,
                                       repeats,
                                       angleBits};
    int x = begin;
#if defined(__SSE2__)
    if (lanes == WarpLanes::Avx2)
        x = layEights(lookup, x, end, line);
    if (lanes != WarpLanes::One)
        x = layFours(lookup, x, end, line);
#endif
    for (; x < end; ++x)
        if (const Pixel over = lookup.sampleAt(x); over != 0)
            line[x] = laying::laidOver(line[x], over);
}

void Spin::drawOnto(const PixelRect& part, std::uint32_t* target, int targetStride) const {
    drawOnto(part, target, targetStride, lanesInUse());
}

void Spin::drawOnto(const PixelRect& part, std::uint32_t* target, int targetStride, WarpLanes lanes) const {
    for (int y = part.y; y < part.y + part.height; ++y) {
        const bool above = y < below;
        const auto index = static_cast<std::size_t>((above ? mirrorY - y : y) - below);
        if (index >= rows.size())
            continue;
        const Row& row = rows[index];
        std::uint32_t* line = target + static_cast<std::ptrdiff_t>(y - part.y) * targetStride - part.x;
        const int first = part.x;
        const int last = part.x + part.width;
        // Left of the middle, the row's pixels mirror those right of it.
        const int leftBegin = std::max(first, mirrorX - right - row.length + 1);
        const int leftEnd = std::min(last, right);
        const int rightBegin = std::max(first, right);
        const int rightEnd = std::min(last, right + row.length);
        if (above) {
            layRow<true, true>(row, leftBegin, leftEnd, line, lanes);
            layRow<false, true>(row, rightBegin, rightEnd, line, lanes);
        } else {
            layRow<true, false>(row, leftBegin, leftEnd, line, lanes);
            layRow<false, false>(row, rightBegin, rightEnd, line, lanes);
        }
    }
}

void Spin::fetchAhead() const {
    constexpr std::size_t kPerLine = 64 / sizeof(Pixel);
    for (std::size_t at = 0; at < samples.size(); at += kPerLine)
        __builtin_prefetch(samples.data() + at, 0, 3);
}

void Spin::endFrame() {
    if (!drawnThisFrame)
        release();
    drawnThisFrame = false;
    std::swap(seenBefore, seenNow);
    seenNow.clear();
}

void Spin::release() {
    holding = false;
    rows = std::vector<Row>();
    places = std::vector<std::uint32_t>();
    samples = std::vector<Pixel>();
}

std::size_t Spin::bytes() const {
    return rows.capacity() * sizeof(Row) + (places.capacity() + samples.capacity()) * sizeof(std::uint32_t);
}

} // namespace vork
