#include "engine/render/frame/laying/Lay.h"

#include "engine/render/frame/laying/Laying.h"
#include "engine/render/frame/laying/WideLaying.h"

#include <algorithm>
#include <cstring>

namespace vork {
namespace {

/// One row of `width` pixels, eight or four at a time where the processor can: clear ones are passed over.
template <class Lay>
void layRow(const Pixel* source, std::uint32_t* target, int width, const Lay& lay) {
    int x = wide::layRow(source, target, width, lay);
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; x + 3 < width; x += 4) {
        const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(over, zero)) == 0xFFFF)
            continue;
        laying::fourOnto(target + x, over, laying::widened(over), _mm_unpackhi_epi8(over, zero), lay);
    }
#endif
    for (; x < width; ++x)
        if (source[x] != 0)
            target[x] = lay.one(target[x], source[x]);
}

/// One row of `width` pixels under a premultiplied colour, as `layRow` lays a row of it, eight or four at a time where
/// the processor can: what is the same for every pixel is worked out once.
void fillRow(Pixel pixel, std::uint32_t* target, int width) {
    int x = wide::fillRow(pixel, target, width);
#if defined(__SSE2__)
    const __m128i over = laying::widened(_mm_set1_epi32(static_cast<int>(pixel)));
    const __m128i left = _mm_set1_epi16(static_cast<short>(255 - (pixel >> 24)));
    const __m128i zero = _mm_setzero_si128();
    const auto laid = [&](__m128i lanes) {
        return _mm_add_epi16(laying::lanesBy255(_mm_mullo_epi16(lanes, left)), over);
    };
    for (; x + 3 < width; x += 4) {
        auto* four = reinterpret_cast<__m128i*>(target + x);
        const __m128i under = _mm_loadu_si128(four);
        const __m128i mixed =
            _mm_packus_epi16(laid(_mm_unpacklo_epi8(under, zero)), laid(_mm_unpackhi_epi8(under, zero)));
        _mm_storeu_si128(four, laying::withTopOf(under, mixed));
    }
#endif
    for (; x < width; ++x)
        target[x] = laying::laidOver(target[x], pixel);
}

} // namespace

void layOnto(const Bitmap& picture, bool opaque, const PixelRect& from, const Paint& paint, std::uint32_t* target,
             int targetStride) {
    if (opaque && paint.blend == Blend::Normal && paint.color == kWhite) {
        for (int y = 0; y < from.height; ++y)
            std::memcpy(target + static_cast<std::ptrdiff_t>(y) * targetStride, picture.row(from.y + y) + from.x,
                        sizeof(Pixel) * static_cast<std::size_t>(from.width));
        return;
    }
    laying::byPaint(paint, [&](const auto& lay) {
        for (int y = 0; y < from.height; ++y)
            layRow(picture.row(from.y + y) + from.x, target + static_cast<std::ptrdiff_t>(y) * targetStride, from.width,
                   lay);
    });
}

void fillOnto(Color color, int width, int height, std::uint32_t* target, int targetStride) {
    const Pixel pixel = premultiplied(std::uint32_t{color.a} << 24 | std::uint32_t{color.r} << 16 |
                                      std::uint32_t{color.g} << 8 | color.b);
    if (pixel == 0)
        return;
    for (int y = 0; y < height; ++y)
        fillRow(pixel, target + static_cast<std::ptrdiff_t>(y) * targetStride, width);
}

} // namespace vork
