#pragma once

// Arithmetic on premultiplied pixels that the bitmap and the warp share; for the engine's drawing only.

#include "engine/render/Bitmap.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vork {

inline constexpr Pixel kAlpha = 0xFF000000;
inline constexpr Pixel kEvenChannels = 0x00FF00FF;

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

inline Pixel blend(Pixel from, Pixel to, unsigned share) {
    PixelSum sum;
    sum.add(from, 256 - share);
    sum.add(to, share);
    return sum.result();
}

/// 65536 * 255 / alpha, for undoing the multiplication.
inline constexpr auto kReciprocals = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t alpha = 1; alpha < 256; ++alpha)
        table[alpha] = 255 * 65536 / alpha;
    return table;
}();

/// Straight alpha from premultiplied; inline, as the warp runs it for every pixel of every turned picture.
inline std::uint32_t straight(Pixel pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255 || alpha == 0)
        return pixel;
    const auto channel = [&](int shift) {
        return (std::min(pixel >> shift & 0xFF, alpha) * kReciprocals[alpha] + 0x8000) >> 16 << shift;
    };
    return (pixel & kAlpha) | channel(16) | channel(8) | channel(0);
}

} // namespace vork
