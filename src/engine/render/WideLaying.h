#pragma once

// Pixels laid eight at a time, in the 256-bit lanes of a processor that has them (AVX2), which the game learns as it
// runs: the same pixels to the bit as `laying` gives four or one at a time, for the rows that most of a frame's
// pictures are made of. Each function lays what it can of a row and says how far it got; the caller lays the rest.
// For the engine's drawing only.

#include "engine/render/Laying.h"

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
