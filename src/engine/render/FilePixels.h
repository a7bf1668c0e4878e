#pragma once

#include "engine/render/Bitmap.h"

#include <array>
#include <string>
#include <string_view>

namespace vork {

struct IndexedPng;

/// A picture file's pixels, as they are held from decoding until textures are made of them. A file with a palette,
/// as most baked files are, keeps its byte a pixel and its colours, a quarter of the memory of 32-bit pixels; only
/// the part that a texture shows becomes 32-bit pixels, as the texture is made.
class FilePixels {
public:
    FilePixels() = default;
    explicit FilePixels(Bitmap pixels) : full(std::move(pixels)) {}
    explicit FilePixels(IndexedPng&& png);
    /// The pixels of the bytes of a PNG file; none, with `error` saying why, when they are not a picture. Safe on any
    /// thread.
    static FilePixels decode(std::string_view file, std::string& error);

    bool isEmpty() const { return width() == 0 || height() == 0; }
    int width() const { return indices.empty() ? full.width : indexedWidth; }
    int height() const { return indices.empty() ? full.height : indexedHeight; }
    PixelRect area() const { return {0, 0, width(), height()}; }
    /// What they take in memory.
    std::size_t bytes() const;
    /// As `Bitmap::resampled` on the 32-bit pixels of the whole file, to the bit.
    Bitmap resampled(const PixelRect& wanted, int newWidth, int newHeight) const;

private:
    /// Turns `count` indices into colours.
    void expand(const std::uint8_t* line, int count, Pixel* out) const;

    Bitmap full;
    int indexedWidth = 0;
    int indexedHeight = 0;
    std::vector<std::uint8_t> indices;
    std::array<Pixel, 256> colours{};
};

} // namespace vork
