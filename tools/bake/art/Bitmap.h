#pragma once

#include "art/Drawing.h"

#include <cstdint>

namespace vork::bake {

/// A rectangle of pixels, from the top left.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    Area unitedWith(const Area& other) const;
};

/// Premultiplied ARGB pixels, as cairo draws them.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// The smallest area that holds everything visible.
    Area inkedArea() const;
    /// Copies `area` of `source` to (x, y) and repeats its edge once all round, so that filtering never reads a
    /// neighbour.
    void paste(const Bitmap& source, const Area& area, int x, int y);
};

Bitmap render(const Drawing& drawing);

enum class PngColours { Exact, PaletteIfClose };

std::string encodePng(const Bitmap& bitmap, double density, PngColours allowed = PngColours::PaletteIfClose);

} // namespace vork::bake
