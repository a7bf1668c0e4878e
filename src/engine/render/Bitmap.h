#pragma once

#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

struct SDL_Surface;

namespace vork {

/// 0xAARRGGBB with the colour already multiplied by the alpha, which is what filtering needs.
using Pixel = std::uint32_t;

/// Coordinates beyond this are far off any screen, and would overflow as pixels.
inline constexpr float kFarAway = 1e6f;

/// A rectangle of whole pixels, counted from the top left. Every drawing of every frame asks for several of these,
/// so what makes and cuts them stays in this header, where the compiler can fold it into its callers.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The smallest one that holds the rectangle.
    static PixelRect around(const Rect& rect) {
        return between(pixelBelow(rect.x), pixelBelow(rect.y), pixelAbove(rect.right()), pixelAbove(rect.top()));
    }
    /// The rectangle with each edge at its nearest pixel boundary, so that neighbours neither gap nor overlap.
    static PixelRect nearest(const Rect& rect) {
        // A little past the half, where so many edges lie that rounding errors would decide.
        const auto snap = [](float edge) { return pixelBelow(edge + 0.51f); };
        return between(snap(rect.x), snap(rect.y), snap(rect.right()), snap(rect.top()));
    }

    bool isEmpty() const { return width <= 0 || height <= 0; }
    PixelRect intersection(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::min(x + width, other.x + other.width) - left,
                std::min(y + height, other.y + other.height) - top};
    }
    /// The smallest one that holds both.
    PixelRect united(const PixelRect& other) const {
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        return {left, top, std::max(x + width, other.x + other.width) - left,
                std::max(y + height, other.y + other.height) - top};
    }
    bool operator==(const PixelRect&) const = default;

private:
    /// The coordinate held within `kFarAway` either way, and 0 for no number at all.
    static float held(float coordinate) {
        return std::clamp(std::isnan(coordinate) ? 0 : coordinate, -kFarAway, kFarAway);
    }
    /// The edge of the pixel at or before the coordinate, as `std::floor` gives it, without a call for each edge.
    static int pixelBelow(float coordinate) {
        const float near = held(coordinate);
        const int whole = static_cast<int>(near);
        return static_cast<float>(whole) > near ? whole - 1 : whole;
    }
    /// The edge at or after it, as `std::ceil` gives it.
    static int pixelAbove(float coordinate) {
        const float near = held(coordinate);
        const int whole = static_cast<int>(near);
        return static_cast<float>(whole) < near ? whole + 1 : whole;
    }
    static PixelRect between(int left, int top, int right, int bottom) {
        return {left, top, right - left, bottom - top};
    }
};

/// What of a picture leaves nothing of what lies below it, inside rounded or ragged edges: two rectangles without a
/// transparent pixel, which may overlap. One runs across as far as the middle row is opaque, between the corners; the
/// other runs further up and down, cut in from either side past them. Either may be empty.
struct OpaqueCross {
    PixelRect across;
    PixelRect upAndDown;

    bool isEmpty() const { return across.isEmpty() && upAndDown.isEmpty(); }
    /// Calls `use` with each of its rectangles that is not empty.
    template <class Use>
    void forEachBox(Use use) const {
        for (const PixelRect& box : {across, upAndDown})
            if (!box.isEmpty())
                use(box);
    }
    /// Moved by (x, y) and cut to `box`.
    OpaqueCross movedWithin(int x, int y, const PixelRect& box) const;
};

/// Pixels in memory, top row first.
struct Bitmap {
    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height);
    static Bitmap from(SDL_Surface& surface);

    PixelRect area() const { return {0, 0, width, height}; }
    Pixel* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const Pixel* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    std::size_t bytes() const { return pixels.size() * sizeof(Pixel); }
    bool isOpaque() const;

    /// A part of this bitmap at another size: averaged where it shrinks, interpolated where it grows. A large one is
    /// shared among a few threads.
    Bitmap resampled(const PixelRect& wanted, int newWidth, int newHeight) const;
    /// The same, on one thread and mixing two channels at a time on any processor: slower, and the measure that
    /// `resampled` must match to the bit.
    Bitmap resampledPlainly(const PixelRect& wanted, int newWidth, int newHeight) const;
    /// Puts `top` in place of this bitmap's pixels, with its top left corner at (x, y).
    void paste(const Bitmap& top, int x, int y);
    /// Draws `top` over this bitmap with its top left corner at (x, y).
    void overlay(const Bitmap& top, int x, int y);

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// Writes `count` rows of a picture, from its row `first` on, one after the other; called on several threads at once.
using RowMaker = std::function<void(int first, int count, Pixel* out)>;
/// As `Bitmap::resampled` on the whole of a picture of `width` by `height` pixels that `make` gives a few rows at a
/// time, for one held in another form: it never needs all of its 32-bit pixels at once.
Bitmap resampledRows(const RowMaker& make, int width, int height, int newWidth, int newHeight);

/// Every channel times `factor` / 256.
constexpr Pixel scaled(Pixel pixel, unsigned factor) {
    return ((pixel & 0x00FF00FF) * factor >> 8 & 0x00FF00FF) | ((pixel >> 8 & 0x00FF00FF) * factor & 0xFF00FF00);
}

Pixel premultiplied(std::uint32_t straight);
/// The same from straight 0xAABBGGRR, as SDL reads most PNG files without a palette.
Pixel premultipliedFromAbgr(std::uint32_t straight);
std::uint32_t unpremultiplied(Pixel pixel);

} // namespace vork
