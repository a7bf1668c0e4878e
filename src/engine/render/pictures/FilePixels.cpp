#include "engine/render/pictures/FilePixels.h"

#include "engine/render/pictures/IndexedPng.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace vork {
namespace {

/// Rows are looked at in blocks of this many pixels, and a block that is all clear is left out of what is kept: a
/// run costs as much as a few pixels kept, and a whole block is quick to tell.
constexpr int kBlock = 16;

/// Whether the pixels from `from` to `to` are all clear, told without a branch for each.
bool allClear(const Pixel* row, int from, int to, std::uint32_t clear) {
    std::uint32_t differs = 0;
    for (int x = from; x < to; ++x)
        differs |= row[x] ^ clear;
    return differs == 0;
}

/// The same for indices, eight at a time; none is clear when `clear` is past the palette.
bool allClear(const std::uint8_t* row, int from, int to, std::uint32_t clear) {
    if (clear > 0xFF)
        return false;
    const std::uint64_t eight = 0x0101010101010101 * clear;
    std::uint64_t differs = 0;
    int x = from;
    for (; x + 8 <= to; x += 8) {
        std::uint64_t indices = 0;
        std::memcpy(&indices, row + x, sizeof indices);
        differs |= indices ^ eight;
    }
    for (; x < to; ++x)
        differs |= row[x] ^ clear;
    return differs == 0;
}

} // namespace

template <class Element, class Kept, class Convert>
void FilePixels::keepRows(const Element* first, std::ptrdiff_t stride, std::uint32_t clear, Convert convert,
                          std::vector<Kept>& into) {
    // The runs are found first, so that what they keep is written once into memory of its size.
    std::size_t kept = 0;
    for (int y = 0; y < height; ++y) {
        rowStarts.push_back(runs.size());
        const Element* row = first + y * stride;
        const auto blockClear = [&](int x) { return allClear(row, x, std::min(x + kBlock, width), clear); };
        for (int x = 0; x < width;) {
            while (x < width && blockClear(x))
                x += kBlock;
            const int start = x;
            while (x < width && !blockClear(x))
                x += kBlock;
            const int end = std::min(x, width);
            if (start < end) {
                runs.push_back({start, end - start, kept});
                kept += static_cast<std::size_t>(end - start);
            }
        }
    }
    rowStarts.push_back(runs.size());
    runs.shrink_to_fit();
    into.resize(kept);
    for (int y = 0; y < height; ++y)
        for (std::size_t index = rowStarts[y]; index < rowStarts[y + 1]; ++index) {
            const Element* from = first + y * stride + runs[index].x;
            std::transform(from, from + runs[index].count, into.begin() + static_cast<std::ptrdiff_t>(runs[index].at),
                           convert);
        }
}

FilePixels::FilePixels(const Bitmap& bitmap) : width(bitmap.width), height(bitmap.height) {
    keepRows(bitmap.pixels.data(), width, 0, std::identity{}, pixels);
}

FilePixels::FilePixels(const IndexedPng& png) : width(png.width), height(png.height) {
    std::ranges::transform(png.colours, colours.begin(), premultiplied);
    // What is left out is the first clear colour, if any; another, which no baked file has, is kept as any colour.
    const auto clear = std::ranges::find(colours, Pixel{0});
    keepRows(png.indices.data(), width, static_cast<std::uint32_t>(clear - colours.begin()), std::identity{}, indices);
}

FilePixels::FilePixels(const SDL_Surface& surface) : width(surface.w), height(surface.h) {
    // Read straight from the surface into the game's order, without 32-bit pixels of the whole file in between.
    // Only a clear pixel with no colour is left out: one with colour, which no baked file has, is kept as any other.
    keepRows(static_cast<const std::uint32_t*>(surface.pixels), surface.pitch / 4, 0, premultipliedFromAbgr, pixels);
}

FilePixels FilePixels::decode(std::string_view file, std::string& error) {
    if (hasPalette(file)) {
        const std::optional<IndexedPng> png = readIndexedPng(file, error);
        return png ? FilePixels(*png) : FilePixels();
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), SDL_FreeSurface);
    if (!surface) {
        error = IMG_GetError();
        return {};
    }
    if (SDL_MUSTLOCK(surface.get()) == 0 && surface->format->format == SDL_PIXELFORMAT_ABGR8888)
        return FilePixels(*surface);
    return FilePixels(Bitmap::from(*surface));
}

std::size_t FilePixels::bytes() const {
    return pixels.size() * sizeof(Pixel) + indices.size() + runs.size() * sizeof(Run) +
           rowStarts.size() * sizeof(std::size_t) + (indices.empty() ? 0 : sizeof colours);
}

void FilePixels::expand(const std::uint8_t* line, int count, Pixel* out) const {
    int x = 0;
    // Four indices are read at once: this runs for every pixel of every texture made of a palette picture.
    for (; x + 4 <= count; x += 4) {
        std::uint32_t four = 0;
        std::memcpy(&four, line + x, sizeof four);
        out[x] = colours[four & 0xFF];
        out[x + 1] = colours[four >> 8 & 0xFF];
        out[x + 2] = colours[four >> 16 & 0xFF];
        out[x + 3] = colours[four >> 24];
    }
    for (; x < count; ++x)
        out[x] = colours[line[x]];
}

void FilePixels::makeRow(int y, int x, int count, Pixel* out) const {
    const int end = x + count;
    int done = x;
    for (std::size_t index = rowStarts[y]; index < rowStarts[y + 1]; ++index) {
        const Run& run = runs[index];
        const int from = std::max(run.x, done);
        const int to = std::min(run.x + run.count, end);
        if (run.x >= end)
            break;
        if (from >= to)
            continue;
        std::fill(out + (done - x), out + (from - x), Pixel{0});
        const std::size_t at = run.at + static_cast<std::size_t>(from - run.x);
        if (indices.empty())
            std::copy_n(pixels.data() + at, to - from, out + (from - x));
        else
            expand(indices.data() + at, to - from, out + (from - x));
        done = to;
    }
    std::fill(out + (done - x), out + count, Pixel{0});
}

Bitmap FilePixels::resampled(const PixelRect& wanted, int newWidth, int newHeight) const {
    const PixelRect part = wanted.intersection(area());
    // Each band of rows is made as it is resized, on the thread that resizes it.
    const RowMaker make = [&](int first, int count, Pixel* out) {
        for (int y = first; y < first + count; ++y, out += part.width)
            makeRow(part.y + y, part.x, part.width, out);
    };
    return resampledRows(make, part.width, part.height, newWidth, newHeight);
}

} // namespace vork
