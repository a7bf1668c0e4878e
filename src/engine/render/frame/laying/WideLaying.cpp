/*
 * Splits each row job into a guarded entry and an AVX2 body. The entry asks `inUse()` and returns
 * 0 when the wide lanes are off, so the caller then does the whole row; otherwise the body works
 * in steps of eight pixels and returns where it stopped. The bodies carry their own `target`
 * attribute, so the guard is what keeps their instructions off a processor that lacks them. The
 * switch behind it is one flag shared by the whole drawing, set at start-up and changed only
 * through `use`.
 */
#include "engine/render/frame/laying/WideLaying.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace vork::wide {
namespace {

/// Whether the drawing uses the wide lanes now; asked of the processor once, as the game starts.
bool chosen = available();

#if defined(__SSE2__)
// Each function below runs only where `inUse()` holds. The 16-bit lanes of a 256-bit register hold four pixels, two in
// each half, as two 128-bit registers would: unpacking and packing work within each half, so that four pixels
// widened into `low` (the first two of each half) and `high` pack back in their order.

/// The four pixels from `first` on in the low half, and those from `second` on in the high half.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i twoFours(const Pixel* first, const Pixel* second) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(first))),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(second)), 1);
}

/// Two 128-bit values of a list side by side, from `first` on.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i both(const std::vector<FourColumns::Lanes>& values,
                                                                std::size_t first) {
    // Reads 32 bytes, so the entry at `first + 1` must exist too. The load is unaligned because an
    // entry is only sure of 16-byte alignment.
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(values.data() + first));
}

[[gnu::target("avx2")]] int mixAcrossEight(const Pixel* row, const FourColumns& columns, Pixel* out) {
    const __m256i zero = _mm256_setzero_si256();
    // The two shares of a column add up to 256, which `mixed` divides out. With a share of 64,
    // channels 100 and 200 give (100 * 192 + 200 * 64 + 128) / 256 = 125.
    const __m256i whole = _mm256_set1_epi16(256);
    std::size_t four = 0;
    // Takes two entries, eight columns, a step. An odd last entry is left over: five entries give
    // 16 columns.
    for (; four + 1 < columns.starts.size(); four += 2) {
        const Pixel* first = row + columns.starts[four];
        const Pixel* second = row + columns.starts[four + 1];
        const __m256i picks = both(columns.picks, four);
        const __m256i left = _mm256_shuffle_epi8(twoFours(first, second), picks);
        // The same picks applied one pixel further on give each column its right-hand neighbour.
        // This reads up to `row[start + 4]`, which must be within readable memory.
        const __m256i right = _mm256_shuffle_epi8(twoFours(first + 1, second + 1), picks);
        const __m256i rightLow = both(columns.sharesLow, four);
        const __m256i rightHigh = both(columns.sharesHigh, four);
        const __m256i low = mixed(_mm256_unpacklo_epi8(left, zero), _mm256_sub_epi16(whole, rightLow),
                                  _mm256_unpacklo_epi8(right, zero), rightLow);
        const __m256i high = mixed(_mm256_unpackhi_epi8(left, zero), _mm256_sub_epi16(whole, rightHigh),
                                   _mm256_unpackhi_epi8(right, zero), rightHigh);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * four), _mm256_packus_epi16(low, high));
    }
    return static_cast<int>(4 * four);
}

[[gnu::target("avx2")]] int fillRowEight(Pixel pixel, std::uint32_t* target, int width) {
    const __m256i zero = _mm256_setzero_si256();
    // One unpacking serves both halves of the screen's pixels, since all the pixels laid are the
    // same.
    const __m256i over = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(pixel)), zero);
    int x = 0;
    // Stops before a step would pass the end of the row: a width of 19 gives 16, and one below 8
    // gives 0.
    for (; x + 7 < width; x += 8) {
        auto* eight = reinterpret_cast<__m256i*>(target + x);
        const __m256i under = _mm256_loadu_si256(eight);
        const __m256i laid = _mm256_packus_epi16(laidOver(_mm256_unpacklo_epi8(under, zero), over),
                                                 laidOver(_mm256_unpackhi_epi8(under, zero), over));
        _mm256_storeu_si256(eight, withTopOf(under, laid));
    }
    return x;
}

template <class Lay>
[[gnu::target("avx2")]] int layRowEight(const Pixel* source, std::uint32_t* target, int width, const Lay& lay) {
    const __m256i tint = tintOf(lay);
    const __m256i zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 7 < width; x += 8) {
        const __m256i over = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
        // Clear premultiplied pixels are zero in every channel and would leave the screen as it
        // is, so eight of them skip the reading and writing of the target.
        if (!allClear(over))
            eightOnto<Lay>(target + x, over, _mm256_unpacklo_epi8(over, zero), _mm256_unpackhi_epi8(over, zero), tint);
    }
    return x;
}

template <class Lay>
[[gnu::target("avx2")]] int layMixedDownEight(const Pixel* upper, const Pixel* lower, unsigned share,
                                              std::uint32_t* target, int width, const Lay& lay) {
    const __m256i tint = tintOf(lay);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i down = _mm256_set1_epi16(static_cast<short>(share));
    // A share of 0 makes this 256, which still fits: the largest sum in a lane is 255 * 256 + 128
    // = 65408, within 16 unsigned bits.
    const __m256i up = _mm256_set1_epi16(static_cast<short>(256 - share));
    int x = 0;
    for (; x + 7 < width; x += 8) {
        const __m256i top = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + x));
        const __m256i bottom = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + x));
        // Most of a picture's clear stretch is clear above and below, and needs no mixing.
        if (allClear(_mm256_or_si256(top, bottom)))
            continue;
        const __m256i low = mixed(_mm256_unpacklo_epi8(top, zero), up, _mm256_unpacklo_epi8(bottom, zero), down);
        const __m256i high = mixed(_mm256_unpackhi_epi8(top, zero), up, _mm256_unpackhi_epi8(bottom, zero), down);
        const __m256i packed = _mm256_packus_epi16(low, high);
        // Faint pixels can round away to nothing: a channel of 1 over 0 with a share of 200 gives
        // (56 + 128) / 256 = 0.
        if (!allClear(packed))
            eightOnto<Lay>(target + x, packed, low, high, tint);
    }
    return x;
}
#endif

} // namespace

bool available() {
#if defined(__SSE2__) && defined(__GNUC__)
    static const bool has = [] {
        // `chosen` is filled during static initialization, so the processor's features are read in
        // here before they are asked for.
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
#else
    return false;
#endif
}

bool inUse() {
    return chosen;
}

void use(bool on) {
    // Asking for the wide lanes where the processor lacks them leaves the flag false, which the
    // guards rely on.
    chosen = on && available();
}

template <class Lay>
int layRow(const Pixel* source, std::uint32_t* target, int width, const Lay& lay) {
#if defined(__SSE2__)
    if (inUse())
        return layRowEight(source, target, width, lay);
#endif
    return 0;
}

int fillRow(Pixel pixel, std::uint32_t* target, int width) {
#if defined(__SSE2__)
    if (inUse())
        return fillRowEight(pixel, target, width);
#endif
    return 0;
}

template <class Lay>
int layMixedDown(const Pixel* upper, const Pixel* lower, unsigned share, std::uint32_t* target, int width,
                 const Lay& lay) {
#if defined(__SSE2__)
    if (inUse())
        return layMixedDownEight(upper, lower, share, target, width, lay);
#endif
    return 0;
}

#if defined(__SSE2__)
int mixAcross(const Pixel* row, const FourColumns& columns, Pixel* out) {
    // On 0 nothing has been written to `out`.
    return inUse() ? mixAcrossEight(row, columns, out) : 0;
}
#endif

// The template bodies are visible only in this file, so a further way of laying needs its own line
// here, for `layRow` and `layMixedDown` alike, or its callers will not link.
template int layRow(const Pixel*, std::uint32_t*, int, const laying::Over&);
template int layRow(const Pixel*, std::uint32_t*, int, const laying::TintedOver&);
template int layRow(const Pixel*, std::uint32_t*, int, const laying::Added&);
template int layMixedDown(const Pixel*, const Pixel*, unsigned, std::uint32_t*, int, const laying::Over&);
template int layMixedDown(const Pixel*, const Pixel*, unsigned, std::uint32_t*, int, const laying::TintedOver&);
template int layMixedDown(const Pixel*, const Pixel*, unsigned, std::uint32_t*, int, const laying::Added&);

} // namespace vork::wide
