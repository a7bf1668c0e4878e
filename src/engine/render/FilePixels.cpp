#include "engine/render/FilePixels.h"

#include "engine/render/IndexedPng.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <memory>

namespace vork {

FilePixels::FilePixels(IndexedPng&& png)
    : indexedWidth(png.width), indexedHeight(png.height), indices(std::move(png.indices)) {
    std::ranges::transform(png.colours, colours.begin(), premultiplied);
}

FilePixels FilePixels::decode(std::string_view file, std::string& error) {
    if (hasPalette(file)) {
        std::optional<IndexedPng> png = readIndexedPng(file, error);
        return png ? FilePixels(std::move(*png)) : FilePixels();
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
    return indices.empty() ? full.bytes() : indices.size() + sizeof colours;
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

Bitmap FilePixels::resampled(const PixelRect& wanted, int newWidth, int newHeight) const {
    if (indices.empty())
        return full.resampled(wanted, newWidth, newHeight);
    const PixelRect part = wanted.intersection(area());
    // Each band of rows is turned into colours as it is resized, on the thread that resizes it.
    const RowMaker make = [&](int first, int count, Pixel* out) {
        for (int y = first; y < first + count; ++y, out += part.width)
            expand(indices.data() + static_cast<std::ptrdiff_t>(part.y + y) * indexedWidth + part.x, part.width, out);
    };
    return resampledRows(make, part.width, part.height, newWidth, newHeight);
}

} // namespace vork
