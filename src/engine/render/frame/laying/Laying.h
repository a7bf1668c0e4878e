#pragma once

// How premultiplied pixels are laid onto the screen's pixels, 0x??RRGGBB with their top byte kept as it is, in the
// colour, opacity and blend of a paint: one pixel at a time, and two at once with their channels in 16-bit lanes
// where the processor has SSE2. Both give the same pixels to the bit. For the engine's drawing only.

#include "engine/render/Canvas.h"
#include "engine/render/PixelMath.h"

#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vork::laying {

/// x / 255, rounded, for each of the two channels of a word that `kEvenChannels` picks; each at most 255 * 255.
constexpr std::uint32_t dividedBy255(std::uint32_t channels) {
    const std::uint32_t rounded = channels + 0x00800080;
    return (rounded + (rounded >> 8 & kEvenChannels)) >> 8 & kEvenChannels;
}

/// Every channel times `factor` / 255, rounded.
constexpr Pixel timesShare(Pixel pixel, std::uint32_t factor) {
    return dividedBy255((pixel & kEvenChannels) * factor) | dividedBy255((pixel >> 8 & kEvenChannels) * factor) << 8;
}

#if defined(__SSE2__)
/// Two pixels side by side, a channel to each 16-bit lane.
inline __m128i widened(__m128i twoPixels) {
    return _mm_unpacklo_epi8(twoPixels, _mm_setzero_si128());
}

/// Each lane, at most 255 * 255, divided by 255 and rounded, as `dividedBy255` does.
inline __m128i lanesBy255(__m128i lanes) {
    const __m128i rounded = _mm_add_epi16(lanes, _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(rounded, _mm_srli_epi16(rounded, 8)), 8);
}

/// The alpha of each of the two pixels in all four of its lanes.
inline __m128i alphas(__m128i lanes) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, 0xFF), 0xFF);
}

/// The colours of the pixels `laid` with the top bytes of those `under` them.
inline __m128i withTopOf(__m128i under, __m128i laid) {
    const __m128i top = _mm_set1_epi32(static_cast<int>(kAlpha));
    return _mm_or_si128(_mm_and_si128(under, top), _mm_andnot_si128(top, laid));
}

/// Two pixels in 16-bit lanes, as two pixels in the low half.
inline __m128i narrowed(__m128i lanes) {
    return _mm_packus_epi16(lanes, lanes);
}
#endif

/// A paint's colour and opacity applied to premultiplied pixels: each colour channel times colour and opacity, the
/// alpha times the opacity.
class Tint {
public:
    explicit Tint(Color color)
        : plain(color == kWhite), faded(color.r == 255 && color.g == 255 && color.b == 255), alpha(color.a),
          red(dividedBy255(std::uint32_t{color.r} * color.a)), green(dividedBy255(std::uint32_t{color.g} * color.a)),
          blue(dividedBy255(std::uint32_t{color.b} * color.a)) {}

    bool isPlain() const { return plain; }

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

#if defined(__SSE2__)
    /// `of` for two pixels in 16-bit lanes.
    __m128i ofTwo(__m128i lanes) const {
        if (plain)
            return lanes;
        return lanesBy255(_mm_mullo_epi16(lanes, factorsOfTwo()));
    }

    /// What `ofTwo` multiplies each lane by, blue to alpha for each of two pixels.
    __m128i factorsOfTwo() const {
        return _mm_setr_epi16(static_cast<short>(blue), static_cast<short>(green), static_cast<short>(red),
                              static_cast<short>(alpha), static_cast<short>(blue), static_cast<short>(green),
                              static_cast<short>(red), static_cast<short>(alpha));
    }
#endif

private:
    bool plain;
    bool faded;
    std::uint32_t alpha;
    std::uint32_t red;
    std::uint32_t green;
    std::uint32_t blue;
};

/// A premultiplied pixel over one of the screen.
[[gnu::always_inline]] inline Pixel laidOver(Pixel under, Pixel over) {
    const std::uint32_t left = 255 - (over >> 24);
    const Pixel kept = dividedBy255((under & kEvenChannels) * left) | dividedBy255((under >> 8 & 0xFF) * left) << 8;
    return (under & kAlpha) | (kept + (over & ~kAlpha));
}

/// A premultiplied pixel added to one of the screen, each channel up to its brightest.
inline Pixel added(Pixel under, Pixel over) {
    const auto channel = [&](int shift) {
        return std::min<std::uint32_t>((under >> shift & 0xFF) + (over >> shift & 0xFF), 255) << shift;
    };
    return (under & kAlpha) | channel(16) | channel(8) | channel(0);
}

/// The three ways of laying a pixel: `one` a pixel, `two` two screen pixels (the low half of `under`) under two
/// premultiplied ones in 16-bit lanes, giving the two laid pixels in the low half. A clear pixel leaves the screen's
/// as it was.
struct Over {
    Pixel one(Pixel under, Pixel over) const { return laidOver(under, over); }
#if defined(__SSE2__)
    __m128i two(__m128i under, __m128i over) const {
        const __m128i left = _mm_sub_epi16(_mm_set1_epi16(255), alphas(over));
        return withTopOf(under, narrowed(_mm_add_epi16(lanesBy255(_mm_mullo_epi16(widened(under), left)), over)));
    }
#endif
};

struct TintedOver {
    Tint tint;

    Pixel one(Pixel under, Pixel over) const { return laidOver(under, tint.of(over)); }
#if defined(__SSE2__)
    __m128i two(__m128i under, __m128i over) const {
        return Over{}.two(under, tint.ofTwo(over));
    }
#endif
};

struct Added {
    Tint tint;

    Pixel one(Pixel under, Pixel over) const { return added(under, tint.of(over)); }
#if defined(__SSE2__)
    __m128i two(__m128i under, __m128i over) const {
        return withTopOf(under, _mm_adds_epu8(under, narrowed(tint.ofTwo(over))));
    }
#endif
};

#if defined(__SSE2__)
/// Four screen pixels with four premultiplied ones laid on them, the first two in the 16-bit lanes of `low` and the
/// others in `high`, as `two` lays each two. Laid over as they are, they are narrowed and given the screen's top bytes
/// once for all four.
template <class Lay>
[[gnu::always_inline]] inline __m128i four(const Lay& lay, __m128i under, __m128i low, __m128i high) {
    if constexpr (std::is_same_v<Lay, Over>) {
        const auto laid = [](__m128i screen, __m128i over) {
            const __m128i left = _mm_sub_epi16(_mm_set1_epi16(255), alphas(over));
            return _mm_add_epi16(lanesBy255(_mm_mullo_epi16(screen, left)), over);
        };
        const __m128i zero = _mm_setzero_si128();
        return withTopOf(under, _mm_packus_epi16(laid(_mm_unpacklo_epi8(under, zero), low),
                                                 laid(_mm_unpackhi_epi8(under, zero), high)));
    } else {
        return _mm_unpacklo_epi64(lay.two(under, low), lay.two(_mm_srli_si128(under, 8), high));
    }
}

/// Four premultiplied pixels, `packed` as the screen holds them and widened into `low` and `high` as `four` takes
/// them, laid onto the screen at `at`. Laid over as they are, opaque pixels leave nothing of the screen's but its top
/// bytes, and are only copied: most of a panel, a pulsing button or a breathing cloud.
template <class Lay>
[[gnu::always_inline]] inline void fourOnto(std::uint32_t* at, __m128i packed, __m128i low, __m128i high,
                                            const Lay& lay) {
    auto* pixels = reinterpret_cast<__m128i*>(at);
    const __m128i under = _mm_loadu_si128(pixels);
    if constexpr (std::is_same_v<Lay, Over>) {
        constexpr int kAlphaBytes = 0x8888;
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(packed, _mm_set1_epi8(-1))) & kAlphaBytes) == kAlphaBytes)
            return _mm_storeu_si128(pixels, withTopOf(under, packed));
    }
    _mm_storeu_si128(pixels, four(lay, under, low, high));
}
#endif

/// Calls `use` with the way of laying that the paint asks for, chosen once for all the pixels to come.
template <class Use>
void byPaint(const Paint& paint, Use use) {
    const Tint tint(paint.color);
    if (paint.blend == Blend::Additive)
        use(Added{tint});
    else if (tint.isPlain())
        use(Over{});
    else
        use(TintedOver{tint});
}

} // namespace vork::laying
