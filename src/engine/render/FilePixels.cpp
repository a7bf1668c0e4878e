/*
 * Holds a decoded picture without its longer clear stretches: each row is a list of runs, and the
 * elements of all runs lie end to end in one vector, as palette indices for a PNG with a palette
 * and as 32-bit pixels otherwise. `decode` picks the form, the constructors fill it through
 * `keepRows`, and `resampled` has `makeRow` rebuild rows as the resizing asks for them.
 */
#include "engine/render/FilePixels.h"

#include "engine/render/IndexedPng.h"

#include <SDL_image.h>
#include <algorithm>
#include <memory>

namespace vork {
namespace {

/// Clear stretches at least this long are left out of what a row keeps; a shorter one costs less kept than noted.
constexpr int kShortestLeftOut = 16;

} // namespace

template <class Element, class IsClear>
void FilePixels::keepRows(const Element* first, std::ptrdiff_t stride, IsClear isClear, std::vector<Element>& into) {
    for (int y = 0; y < height; ++y) {
        rowStarts.push_back(runs.size());
        const Element* row = first + y * stride;
        int x = 0;
        while (x < width) {
            while (x < width && isClear(row[x]))
                ++x;
            if (x == width)
                break;
            const int start = x;
            int end = x;
            // Stops after 16 clear elements on end or at the row's edge, with `end` just past the
            // last one that is not clear. In a row of 40 with 5 filled, 10 clear, 5 filled and 20
            // clear, this gives one run of 20 from 0, and x goes back to 20.
            for (int clear = 0; x < width && clear < kShortestLeftOut; ++x) {
                clear = isClear(row[x]) ? clear + 1 : 0;
                if (clear == 0)
                    end = x + 1;
            }
            runs.push_back({start, end - start, into.size()});
            into.insert(into.end(), row + start, row + end);
            x = end;
        }
    }
    // One entry more than there are rows, since `makeRow` ends row y at `rowStarts[y + 1]`. A
    // wholly clear row has two equal entries.
    rowStarts.push_back(runs.size());
    into.shrink_to_fit();
    runs.shrink_to_fit();
}

FilePixels::FilePixels(const Bitmap& bitmap) : width(bitmap.width), height(bitmap.height) {
    keepRows(
        bitmap.pixels.data(), width, [](Pixel pixel) { return pixel == 0; }, pixels);
}

FilePixels::FilePixels(const IndexedPng& png) : width(png.width), height(png.height) {
    // Must come before `keepRows`, whose test for clear indices looks the colours up.
    std::ranges::transform(png.colours, colours.begin(), premultiplied);
    keepRows(
        png.indices.data(), width, [this](std::uint8_t index) { return colours[index] == 0; }, indices);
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
    return FilePixels(Bitmap::from(*surface));
}

std::size_t FilePixels::bytes() const {
    return pixels.size() * sizeof(Pixel) + indices.size() + runs.size() * sizeof(Run) +
           rowStarts.size() * sizeof(std::size_t) + (indices.empty() ? 0 : sizeof colours);
}

// Relies on the runs of a row going from left to right: `done` is the first column not yet
// written, and gaps before a run are cleared. For x = 10 and count = 20, a run of 10 from column 5
// gives its last 5 pixels to `out[0]` to `out[4]`, and the rest is cleared at the end.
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
        // A wholly clear indexed picture has no indices either, but it has no runs, so it never
        // gets here.
        if (indices.empty())
            std::copy_n(pixels.data() + at, to - from, out + (from - x));
        else
            std::transform(indices.data() + at, indices.data() + at + (to - from), out + (from - x),
                           [this](std::uint8_t colour) { return colours[colour]; });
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
