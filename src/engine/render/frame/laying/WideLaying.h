#pragma once

// Pixels laid eight at a time, in the 256-bit lanes of a processor that has them (AVX2), which the game learns as it
// runs: the same pixels to the bit as `laying` gives four or one at a time, for the rows that most of a frame's
// pictures are made of. Each function lays what it can of a row and says how far it got; the caller lays the rest.
// For the engine's drawing only.

#include "engine/render/frame/laying/Laying.h"

#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace vork::wide {

/// Whether the processor has the wide lanes.
bool available();
/// Whether the drawing uses them: where they are available, unless a test has asked for the narrower lanes.
bool inUse();
/// Lets a test have the drawing use the narrower lanes, or the wide ones again where they are available.
void use(bool on);

/// Lays the premultiplied pixels of `source` onto the screen's at `target`, eight at a time, as `layOnto` lays each
/// row; gives how many it laid (a multiple of eight, at most `width`).
template <class Lay>
int layRow(const Pixel* source, std::uint32_t* target, int width, const Lay& lay);

/// Lays a premultiplied colour over `width` of the screen's pixels at `target`, eight at a time, as `fillOnto` lays
/// each row; gives how many it laid (a multiple of eight, at most `width`).
int fillRow(Pixel pixel, std::uint32_t* target, int width);

/// Mixes two rows of premultiplied pixels down, `share` (0 to 255) of each of the `lower` ones with the rest of the
/// `upper` ones above them, as the warp mixes the rows of its samples, and lays the mix onto the screen's pixels at
/// `target`, eight at a time; gives how many it laid (a multiple of eight, at most `width`).
template <class Lay>
int layMixedDown(const Pixel* upper, const Pixel* lower, unsigned share, std::uint32_t* target, int width,
                 const Lay& lay);

#if defined(__SSE2__)
// The steps that every eight-at-a-time laying and the warp's four-at-a-time one share, for functions that run only
// where `inUse()` holds.

/// Each lane, at most 255 * 255, divided by 255 and rounded, as `laying::lanesBy255` does.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i lanesBy255(__m256i lanes) {
    const __m256i rounded = _mm256_add_epi16(lanes, _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(_mm256_add_epi16(rounded, _mm256_srli_epi16(rounded, 8)), 8);
}

/// Premultiplied pixels in 16-bit lanes laid over the screen's, in the same lanes.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i laidOver(__m256i screen, __m256i over) {
    const __m256i alphas = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(over, 0xFF), 0xFF);
    const __m256i left = _mm256_sub_epi16(_mm256_set1_epi16(255), alphas);
    return _mm256_add_epi16(lanesBy255(_mm256_mullo_epi16(screen, left)), over);
}

/// The colours of the pixels `laid` with the top bytes of those `under` them.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i withTopOf(__m256i under, __m256i laid) {
    const __m256i top = _mm256_set1_epi32(static_cast<int>(kAlpha));
    return _mm256_or_si256(_mm256_and_si256(under, top), _mm256_andnot_si256(top, laid));
}

/// (a * up + b * down) / 256, rounded, in each 16-bit lane, as the warp mixes the rows of its samples: each lane at
/// most 255 * 256 + 128.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i mixed(__m256i a, __m256i up, __m256i b, __m256i down) {
    const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(a, up), _mm256_mullo_epi16(b, down));
    return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(0x80)), 8);
}

/// What a way of laying multiplies each lane by before it lays it: the paint's tint, as `laying::Tint::ofTwo` applies
/// it. A plain tint multiplies by 255 and divides by 255 again, which leaves each lane as it is.
template <class Lay>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i tintOf(const Lay& lay) {
    if constexpr (std::is_same_v<Lay, laying::Over>)
        return _mm256_set1_epi16(255);
    else
        return _mm256_broadcastsi128_si256(lay.tint.factorsOfTwo());
}

/// Eight premultiplied pixels, `packed` as the screen holds them and widened into `low` (the first two of each half)
/// and `high` (the others), as unpacking them gives them, laid onto the screen at `at` as `laying::fourOnto` lays
/// each four, opaque ones laid over as they are copied.
template <class Lay>
[[gnu::target("avx2"), gnu::always_inline]] inline void eightOnto(std::uint32_t* at, __m256i packed, __m256i low,
                                                                  __m256i high, __m256i tint) {
    auto* pixels = reinterpret_cast<__m256i*>(at);
    const __m256i under = _mm256_loadu_si256(pixels);
    if constexpr (std::is_same_v<Lay, laying::Over>) {
        constexpr auto kAlphaBytes = 0x88888888u;
        const auto alphaBytes =
            static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(packed, _mm256_set1_epi8(-1))));
        if ((alphaBytes & kAlphaBytes) == kAlphaBytes)
            return _mm256_storeu_si256(pixels, withTopOf(under, packed));
    } else {
        low = lanesBy255(_mm256_mullo_epi16(low, tint));
        high = lanesBy255(_mm256_mullo_epi16(high, tint));
    }
    const __m256i zero = _mm256_setzero_si256();
    if constexpr (std::is_same_v<Lay, laying::Added>)
        return _mm256_storeu_si256(pixels, withTopOf(under, _mm256_adds_epu8(under, _mm256_packus_epi16(low, high))));
    _mm256_storeu_si256(pixels,
                        withTopOf(under, _mm256_packus_epi16(laidOver(_mm256_unpacklo_epi8(under, zero), low),
                                                             laidOver(_mm256_unpackhi_epi8(under, zero), high))));
}

/// Whether all the pixels are clear.
[[gnu::target("avx2"), gnu::always_inline]] inline bool allClear(__m256i pixels) {
    return _mm256_testz_si256(pixels, pixels) != 0;
}

/// Where each four columns of an upright picture's row on the screen take their pixels, for the rows of the picture
/// to be mixed across for them: each column mixes a pixel with the next in the share of the next, and the four first
/// pixels lie within four of the first one's. Four columns at a time.
struct FourColumns {
    /// 128 bits, in a list.
    struct Lanes {
        __m128i lanes;
    };

    /// The first pixel of the row that the first column takes.
    std::vector<std::int32_t> starts;
    /// The bytes of the four pixels from there on that the four columns take, and the shares of the pixels after those
    /// in the 16-bit lanes of the first two columns and of the others.
    std::vector<Lanes> picks;
    std::vector<Lanes> sharesLow;
    std::vector<Lanes> sharesHigh;

    void clear() {
        starts.clear();
        picks.clear();
        sharesLow.clear();
        sharesHigh.clear();
    }
};

/// Mixes a row of a picture across for the first columns laid out in `columns`, eight at a time, into premultiplied
/// pixels at `out`, a channel of each column `share` of the next pixel and the rest of its own, as the warp mixes its
/// samples across; gives how many columns it mixed (a multiple of eight).
int mixAcross(const Pixel* row, const FourColumns& columns, Pixel* out);
#endif

} // namespace vork::wide
