#include "engine/render/pictures/IndexedPng.h"

#include <cstring>
#include <png.h>

namespace vork {
namespace {

/// The signature, then the header's length, name, width and height, its depth and then its colour type.
constexpr std::size_t kColourTypeAt = 25;
/// Beyond this many pixels a picture is no asset of the game's but a fault.
constexpr std::size_t kMostPixels = std::size_t{1} << 26;

/// The file that libpng reads from, and where it stands.
struct Reading {
    std::string_view file;
    std::size_t at = 0;
    std::string& error;
};

void readMore(png_structp png, png_bytep into, png_size_t count) {
    auto& reading = *static_cast<Reading*>(png_get_io_ptr(png));
    if (count > reading.file.size() - reading.at)
        png_error(png, "the file ends early");
    std::memcpy(into, reading.file.data() + reading.at, count);
    reading.at += count;
}

void fail(png_structp png, png_const_charp message) {
    static_cast<Reading*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

std::uint32_t colourOf(const png_color& colour, std::uint32_t alpha) {
    return alpha << 24 | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 | colour.blue;
}

// libpng reports a fault by a long jump back to where the reading began, so the two steps below own nothing that
// would need to be let go on the way: what they fill belongs to their caller.

/// The file's size and colours, with the reading set up to give a byte a pixel.
bool readHead(png_structp png, png_infop info, IndexedPng& image, std::string& error) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
        error = "it has no palette";
        return false;
    }
    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));
    if (static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) > kMostPixels) {
        error = "it has too many pixels";
        return false;
    }
    if (png_get_bit_depth(png, info) < 8)
        png_set_packing(png);
    png_read_update_info(png, info);
    png_colorp palette = nullptr;
    int colours = 0;
    png_get_PLTE(png, info, &palette, &colours);
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
    for (int index = 0; index < std::min(colours, 256); ++index)
        image.colours[index] = colourOf(palette[index], index < alphaCount ? alphas[index] : 255);
    return true;
}

bool readRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    return true;
}

} // namespace

bool hasPalette(std::string_view file) {
    return file.size() > kColourTypeAt && png_sig_cmp(reinterpret_cast<png_const_bytep>(file.data()), 0, 8) == 0 &&
           file[kColourTypeAt] == PNG_COLOR_TYPE_PALETTE;
}

std::optional<IndexedPng> readIndexedPng(std::string_view file, std::string& error) {
    Reading reading{file, 0, error};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, fail, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "no memory to read it";
        return std::nullopt;
    }
    png_set_read_fn(png, &reading, readMore);
    IndexedPng image;
    std::vector<png_bytep> rows;
    bool read = readHead(png, info, image, error);
    if (read) {
        image.indices.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
        for (int y = 0; y < image.height; ++y)
            rows.push_back(image.indices.data() + static_cast<std::ptrdiff_t>(y) * image.width);
        read = readRows(png, rows.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read)
        return std::nullopt;
    return image;
}

} // namespace vork
