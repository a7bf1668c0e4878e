#include "art/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <png.h>

namespace vork::bake {
namespace {

constexpr double kPixelsPerMetre = 2835;
constexpr int kCompression = 4;

uint32_t alphaOf(uint32_t pixel) {
    return pixel >> 24;
}

/// A clear pixel takes the colour of its most solid neighbour; left black, it would darken edges when scaled.
uint32_t colourSource(const Bitmap& bitmap, int x, int y) {
    uint32_t best = bitmap.at(x, y);
    if (best != 0)
        return best;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row)
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column)
            best = std::max(best, bitmap.at(column, row));
    return best;
}

void straightenRow(const Bitmap& bitmap, int y, bool withAlpha, std::vector<png_byte>& row) {
    row.clear();
    for (int x = 0; x < bitmap.width; ++x) {
        const uint32_t pixel = colourSource(bitmap, x, y);
        const uint32_t alpha = std::max(alphaOf(pixel), 1u);
        for (const int shift : {16, 8, 0})
            row.push_back(png_byte(std::min((((pixel >> shift) & 0xff) * 255 + alpha / 2) / alpha, 255u)));
        if (withAlpha)
            row.push_back(png_byte(alphaOf(bitmap.at(x, y))));
    }
}

void appendBytes(png_structp png, png_bytep bytes, size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), length);
}

} // namespace

std::string encodePng(const Bitmap& bitmap, double density) {
    const bool withAlpha = std::ranges::any_of(bitmap.pixels, [](uint32_t pixel) { return alphaOf(pixel) < 255; });
    const auto resolution = png_uint_32(std::lround(kPixelsPerMetre * density));
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendBytes, [](png_structp) {});
    png_set_compression_level(png, kCompression);
    png_set_filter(png, 0, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, resolution, resolution, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    std::vector<png_byte> row;
    for (int y = 0; y < bitmap.height; ++y) {
        straightenRow(bitmap, y, withAlpha, row);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace vork::bake
