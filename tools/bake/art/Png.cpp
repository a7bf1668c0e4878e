/*
 * Encodes bitmaps as PNG, with a palette where that costs little quality and as full RGBA
 * otherwise. cairo's premultiplied pixels are first turned into straight colours, which both
 * libimagequant and PNG expect. `withPalette` then tries to reduce them to at most 256, and if it
 * returns nothing, `encodePng` writes the straight colours themselves. libpng hands its output to
 * `appendBytes`, which collects it in a string.
 */
#include "art/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <libimagequant.h>
#include <optional>
#include <png.h>

namespace vork::bake {
namespace {

// About 72 pixels to an inch; a density of 2 gives 5670, about 144 to an inch.
constexpr double kPixelsPerMetre = 2835;
constexpr int kCompression = 6;

// A picture is stored with a palette, at about a third of the size, when it loses next to nothing by that.
constexpr int kLowestPaletteQuality = 85; ///< of 100
constexpr int kPaletteSpeed = 6;          ///< 1 to 10
constexpr float kDithering = 0.7f;

using Colours = std::vector<liq_color>;

struct Indexed {
    Colours palette;
    std::vector<png_byte> indices;
};

Colours straightened(const Bitmap& bitmap) {
    Colours colours;
    colours.reserve(bitmap.pixels.size());
    for (const uint32_t pixel : bitmap.pixels) {
        const uint32_t alpha = pixel >> 24;
        // Divides the alpha out again, rounding to the nearest: a stored 64 at alpha 128 gives (64
        // * 255 + 64) / 128 = 128. The limit catches a channel that exceeds its alpha, and clear
        // pixels become all zero, which avoids a division by zero.
        const auto channel = [&](int shift) {
            return png_byte(alpha ? std::min(((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha, 255u) : 0);
        };
        colours.push_back({channel(16), channel(8), channel(0), png_byte(alpha)});
    }
    return colours;
}

/// The quantiser may give a colour that stands mostly for opaque pixels an alpha of 254, and its dithering may take a
/// translucent colour for an opaque pixel. Neither shows, but either leaves the picture translucent there, so that
/// whatever lies beneath would be drawn for nothing: such colours are made opaque, and an opaque pixel takes the
/// nearest opaque colour.
constexpr png_byte kAlmostOpaque = 254;

// The squared distance, without alpha, as both colours are opaque where it is used: (10, 20, 30)
// and (13, 20, 26) are 25 apart.
int distance(const liq_color& one, const liq_color& other) {
    const auto apart = [](png_byte a, png_byte b) { return (int(a) - int(b)) * (int(a) - int(b)); };
    return apart(one.r, other.r) + apart(one.g, other.g) + apart(one.b, other.b);
}

void keepOpaque(const Colours& colours, Indexed& indexed) {
    Colours& palette = indexed.palette;
    std::vector<png_byte> opaque;
    for (size_t entry = 0; entry < palette.size(); ++entry) {
        if (palette[entry].a >= kAlmostOpaque)
            palette[entry].a = 255;
        if (palette[entry].a == 255)
            opaque.push_back(png_byte(entry));
    }
    // Needs the complete list of opaque entries, hence the second loop. If there are none, the
    // indices stay as they are.
    for (size_t at = 0; at < colours.size(); ++at)
        if (colours[at].a == 255 && palette[indexed.indices[at]].a < 255 && !opaque.empty())
            indexed.indices[at] = *std::ranges::min_element(
                opaque, {}, [&](png_byte entry) { return distance(palette[entry], colours[at]); });
}

std::optional<Indexed> withPalette(const Colours& colours, int width, int height) {
    const std::unique_ptr<liq_attr, void (*)(liq_attr*)> settings(liq_attr_create(), liq_attr_destroy);
    liq_set_quality(settings.get(), kLowestPaletteQuality, 100);
    liq_set_speed(settings.get(), kPaletteSpeed);
    // libimagequant does not copy the pixels, so `colours` must outlive the image.
    const std::unique_ptr<liq_image, void (*)(liq_image*)> image(
        liq_image_create_rgba(settings.get(), colours.data(), width, height, 0), liq_image_destroy);
    liq_result* result = nullptr;
    // Also fails when the palette cannot reach the lowest quality, and the picture then keeps its
    // full colours.
    if (liq_image_quantize(image.get(), settings.get(), &result) != LIQ_OK)
        return std::nullopt;
    Indexed indexed{{}, std::vector<png_byte>(colours.size())};
    liq_set_dithering_level(result, kDithering);
    liq_write_remapped_image(result, image.get(), indexed.indices.data(), indexed.indices.size());
    // Read after the remapping, which may still adjust the palette, and copied before the result
    // that owns it is destroyed.
    const liq_palette* palette = liq_get_palette(result);
    indexed.palette.assign(palette->entries, palette->entries + palette->count);
    liq_result_destroy(result);
    keepOpaque(colours, indexed);
    return indexed;
}

void setPalette(png_structp png, png_infop info, const Colours& palette) {
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    for (const liq_color& entry : palette) {
        colours.push_back({entry.r, entry.g, entry.b});
        alphas.push_back(entry.a);
    }
    png_set_PLTE(png, info, colours.data(), int(colours.size()));
    // An opaque palette gets no tRNS chunk, so readers can tell that nothing shows through.
    if (std::ranges::min(alphas) < 255)
        png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
}

void appendBytes(png_structp png, png_bytep bytes, size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), length);
}

} // namespace

std::string encodePng(const Bitmap& bitmap, double density, PngColours allowed) {
    const Colours colours = straightened(bitmap);
    const auto indexed =
        allowed == PngColours::Exact ? std::nullopt : withPalette(colours, bitmap.width, bitmap.height);
    const auto resolution = png_uint_32(std::lround(kPixelsPerMetre * density));

    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendBytes, [](png_structp) {});
    png_set_compression_level(png, kCompression);
    // Neighbouring palette indices say little about how alike their colours are, so filters that
    // store differences are kept for RGBA.
    png_set_filter(png, 0, indexed ? PNG_FILTER_NONE : PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed)
        setPalette(png, info, indexed->palette);
    png_set_pHYs(png, info, resolution, resolution, PNG_RESOLUTION_METER);
    // Writes what precedes the pixels, so the palette and the resolution must be set by now.
    png_write_info(png, info);
    // Each step is one row. A `liq_color` is four bytes in the order r, g, b, a, so the colours
    // can be passed as RGBA rows directly.
    for (size_t first = 0; first < colours.size(); first += bitmap.width)
        png_write_row(png, indexed ? &indexed->indices[first] : &colours[first].r);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace vork::bake
