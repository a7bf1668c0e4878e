#pragma once

#include "engine/render/Bitmap.h"

#include <array>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace vork {

struct IndexedPng;

/// A picture file's pixels, as they are held from decoding until textures are made of them, in less memory than
/// their 32-bit pixels: a file with a palette, as most baked files are, keeps a byte a pixel and its colours, and
/// every row leaves out its clear stretches, of which the figures, icons and panels of an atlas have many.
/// Only the part that a texture shows becomes 32-bit pixels, a few rows at a time, as the texture is made.
class FilePixels {
public:
    FilePixels() = default;
    explicit FilePixels(const Bitmap& pixels);
    explicit FilePixels(const IndexedPng& png);
    /// The pixels of the bytes of a PNG file; none, with `error` saying why, when they are not a picture. Safe on any
    /// thread.
    static FilePixels decode(std::string_view file, std::string& error);

    bool isEmpty() const { return width == 0 || height == 0; }
    PixelRect area() const { return {0, 0, width, height}; }
    /// What they take in memory.
    std::size_t bytes() const;
    /// As `Bitmap::resampled` on the 32-bit pixels of the whole file, to the bit.
    Bitmap resampled(const PixelRect& wanted, int newWidth, int newHeight) const;

private:
    /// The pixels of a row from `x` on, up to where it is clear for a while.
    struct Run {
        int x;
        int count;
        /// Where its pixels or indices are kept.
        std::size_t at;
    };

    /// Read as SDL reads most files without a palette: 32-bit pixels with red in the low byte and straight alpha.
    explicit FilePixels(const SDL_Surface& surface);
    /// Keeps the rows of `width` elements, `stride` apart from `first` on, but for their blocks of `clear` (which may
    /// be none), each element as `convert` makes it.
    template <class Element, class Kept, class Convert>
    void keepRows(const Element* first, std::ptrdiff_t stride, std::uint32_t clear, Convert convert,
                  std::vector<Kept>& into);
    /// Turns `count` indices into colours.
    void expand(const std::uint8_t* line, int count, Pixel* out) const;
    /// Writes `count` pixels of row `y` from `x` on.
    void makeRow(int y, int x, int count, Pixel* out) const;

    int width = 0;
    int height = 0;
    std::vector<Run> runs;
    /// The first run of each row, and then one past the last row's runs.
    std::vector<std::size_t> rowStarts;
    /// What the runs keep: pixels, or indices into `colours`.
    std::vector<Pixel> pixels;
    std::vector<std::uint8_t> indices;
    std::array<Pixel, 256> colours{};
};

} // namespace vork
