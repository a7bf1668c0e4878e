#include "BakedPack.h"
#include "engine/render/Bitmap.h"
#include "engine/render/pictures/Pictures.h"
#include "support/TempDir.h"

#include <SDL_image.h>
#include <cstdio>
#include <fstream>
#include <png.h>

namespace vork::test {
namespace {

using namespace ::testing;

/// A PNG file of either kind: with a palette (`colours` straight, 0xAARRGGBB, and `indices`), or with 32-bit
/// straight pixels in `colours` alone. `alphas` is how many palette entries the transparency chunk gives.
struct PngFile {
    int width;
    int height;
    std::vector<std::uint32_t> colours;
    std::vector<std::uint8_t> indices;
    int depth = 8;
    int alphas = 0;
    bool withAlpha = true;

    void write(const std::filesystem::path& path) const {
        const std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), std::fclose);
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, file.get());
        const bool indexed = !indices.empty();
        const int type = indexed ? PNG_COLOR_TYPE_PALETTE : withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
        png_set_IHDR(png, info, width, height, depth, type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        std::vector<png_color> palette;
        std::vector<png_byte> alpha;
        for (const std::uint32_t colour : indexed ? colours : std::vector<std::uint32_t>{}) {
            palette.push_back({png_byte(colour >> 16), png_byte(colour >> 8), png_byte(colour)});
            alpha.push_back(png_byte(colour >> 24));
        }
        if (indexed)
            png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (alphas > 0)
            png_set_tRNS(png, info, alpha.data(), alphas, nullptr);
        png_write_info(png, info);
        if (indexed && depth < 8)
            png_set_packing(png);
        for (int y = 0; y < height; ++y) {
            std::vector<png_byte> row;
            for (int x = 0; x < width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * width + x;
                if (indexed) {
                    row.push_back(indices[at]);
                    continue;
                }
                const std::uint32_t pixel = colours[at];
                row.insert(row.end(), {png_byte(pixel >> 16), png_byte(pixel >> 8), png_byte(pixel)});
                if (withAlpha)
                    row.push_back(png_byte(pixel >> 24));
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
    }
};

/// A figure in a clear surround: clear stretches long and short, edges translucent, a middle of changing colours.
/// `colourAt(x, y, inside)` picks each pixel's colour or index.
template <class Colour>
std::vector<Colour> figure(int width, int height, Colour clear, Colour edge, auto colourAt) {
    std::vector<Colour> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int dx = x - width / 3;
            const int dy = y - height / 2;
            const int distance = dx * dx + dy * dy;
            const int radius = height * height / 9;
            // A second, smaller spot far to the right, and single specks in the clear between.
            const bool spot = (x - width + 9) * (x - width + 9) + dy * dy < 20;
            const bool speck = (x * 7 + y * 3) % 41 == 0;
            pixels.push_back(distance < radius || spot             ? colourAt(x, y)
                             : distance < radius + height || speck ? edge
                                                                   : clear);
        }
    return pixels;
}

/// What drawing made of the file before pictures were held in less memory: its 32-bit pixels, resized.
Bitmap fromFullPixels(const std::filesystem::path& file, const PixelRect& part, int width, int height) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    return surface ? Bitmap::from(*surface).resampled(part, width, height) : Bitmap();
}

class HeldPictures : public BakedPack {
protected:
    /// Every size that a texture is made at: the picture's own, shrunk at the ratios that the game uses, evenly and
    /// not, grown, and squeezed one way.
    static std::vector<std::pair<int, int>> sizesFor(int width, int height) {
        return {{width, height},         {width / 2, height / 2}, {width * 2 / 7, height * 2 / 7},
                {width * 3 / 2, height}, {width, height / 3 + 1}, {1, 1}};
    }

    /// Draws `picture`, a `part` of the `file` in the asset folder or a frame of `frames`, at every size three ways:
    /// decoded when drawn, prepared and held, and decoded ahead on threads beside `others`; and compares each
    /// texture with what its 32-bit pixels make.
    static void expectSameTextures(const std::string& picture, const std::string& file, const PixelRect& part,
                                   std::vector<std::string> others, const std::string& frames = "") {
        for (int way = 0; way < 3; ++way) {
            pictures::reset();
            if (!frames.empty()) {
                ASSERT_TRUE(pictures::addFrameList(frames));
            }
            if (way == 1) {
                ASSERT_TRUE(pictures::prepare(file));
            }
            if (way == 2) {
                others.push_back(file);
                pictures::decodeAhead(others);
                ASSERT_TRUE(pictures::isDecoded(file));
            }
            const ImageRef image = pictures::get(picture);
            ASSERT_TRUE(image) << picture;
            for (const auto& [width, height] : sizesFor(part.width, part.height)) {
                const Bitmap texture = image->render(width, height);
                const Bitmap expected = fromFullPixels(files::assetRoot() / file, part, width, height);
                ASSERT_EQ(texture.width, width);
                EXPECT_TRUE(texture.pixels == expected.pixels)
                    << picture << " at " << width << " x " << height << ", way " << way;
            }
        }
    }
};

TEST_F(HeldPictures, TexturesMadeFromWhatIsHeldMatchThoseOfTheFullPixelsToTheBit) {
    const TempDir folder;
    constexpr int kWidth = 203;
    constexpr int kHeight = 77;
    const auto shade = [](int x, int y) { return static_cast<std::uint8_t>(3 + (x * 5 + y * 11) % 250); };
    // 256 colours: translucent ones, several clear ones with and without colour, and opaque ones.
    std::vector<std::uint32_t> palette;
    for (std::uint32_t index = 0; index < 256; ++index)
        palette.push_back((index < 3 ? 0 : index < 120 ? index * 2 : 255) << 24 | index * 0x010305);
    palette[2] = 0x00FF8040;
    // Clear as the first clear colour, and as another one.
    const std::vector<std::uint8_t> indexed = figure<std::uint8_t>(kWidth, kHeight, 0, 40, shade);
    const std::vector<std::uint8_t> otherClear = figure<std::uint8_t>(kWidth, kHeight, 1, 40, shade);
    // The same with one clear colour and the others opaque: a colour key.
    std::vector<std::uint32_t> keyedPalette(palette.size(), 0xFF000000);
    std::ranges::transform(palette, keyedPalette.begin(), [](std::uint32_t colour) { return colour | 0xFF000000; });
    keyedPalette[1] = 0x00123456;
    std::vector<std::uint8_t> sixteen;
    std::ranges::transform(indexed, std::back_inserter(sixteen), [](std::uint8_t index) { return index % 16; });
    std::vector<std::uint8_t> two;
    std::ranges::transform(indexed, std::back_inserter(two), [](std::uint8_t index) { return index == 0 ? 0 : 1; });
    const auto straight = [](int x, int y) { return 0xC0000000u | static_cast<std::uint32_t>(x * 977 + y * 3011); };
    const std::vector<std::uint32_t> full = figure<std::uint32_t>(kWidth, kHeight, 0x00000000, 0x40FFFFFF, straight);
    const std::vector<std::uint32_t> colouredClear =
        figure<std::uint32_t>(kWidth, kHeight, 0x00FF8000, 0x40FFFFFF, straight);
    std::vector<std::uint32_t> opaque(full.size());
    std::ranges::transform(full, opaque.begin(), [](std::uint32_t pixel) { return pixel | 0xFF000000; });

    const std::pair<const char*, PngFile> files[] = {
        {"translucent_palette.png", {kWidth, kHeight, palette, indexed, 8, 256}},
        {"short_transparency.png", {kWidth, kHeight, palette, otherClear, 8, 100}},
        {"keyed_palette.png", {kWidth, kHeight, keyedPalette, otherClear, 8, 2}},
        {"opaque_palette.png", {kWidth, kHeight, keyedPalette, otherClear}},
        {"four_bits.png", {kWidth, kHeight, std::vector(palette.begin(), palette.begin() + 16), sixteen, 4, 16}},
        {"one_bit.png", {kWidth, kHeight, {0x00000000, 0xFF30C020}, two, 1, 1}},
        {"full_colour.png", {kWidth, kHeight, full}},
        {"clear_with_colour.png", {kWidth, kHeight, colouredClear}},
        {"without_alpha.png", {kWidth, kHeight, opaque, {}, 8, 0, false}},
    };
    std::vector<std::string> names;
    for (const auto& [name, png] : files) {
        png.write(folder.path() / name);
        names.push_back(std::string("./") + name);
    }
    // A frame that takes the middle of a page, so that rows begin and end inside what is kept and what is not.
    const PixelRect frame{kWidth / 3 - 30, 5, 117, 70};
    std::ofstream(folder.path() / "frames.plist")
        << R"(<frames><page file="translucent_palette.png"><frame name="middle" x=")" << frame.x << R"(" y=")"
        << frame.y << R"(" width=")" << frame.width << R"(" height=")" << frame.height << R"("/></page></frames>)";
    files::setAssetRoot(folder.path());

    for (const std::string& name : names)
        expectSameTextures(name, name, {0, 0, kWidth, kHeight}, names);
    expectSameTextures("middle", names[0], frame, names, "./frames.plist");
    pictures::reset();
}

TEST_F(HeldPictures, EveryBakedPictureMakesTheTexturesOfItsFullPixels) {
    for (const std::string& path : filesEndingIn(".png")) {
        const ImageRef image = pictures::get(path);
        ASSERT_TRUE(image) << path;
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            IMG_Load((files::assetRoot() / path).c_str()), SDL_FreeSurface);
        ASSERT_TRUE(surface) << path;
        const Bitmap full = Bitmap::from(*surface);
        for (const auto& [width, height] : {std::pair{full.width, full.height}, {full.width / 2, full.height / 2}})
            EXPECT_TRUE(image->render(width, height).pixels == full.resampled(full.area(), width, height).pixels)
                << path << " at " << width << " x " << height;
    }
    pictures::reset();
}

TEST_F(HeldPictures, PicturesWithAPaletteOrClearStretchesAreHeldInAFractionOfTheirFullPixels) {
    // As 32-bit pixels, six copies of the win dialog's stage (3.1 MiB) would fit among the files held for good, and
    // 22 of a page of the heroes' figures (0.9 MiB, without a palette, nearly half of it clear).
    const std::pair<const char*, int> pictures[] = {{"ui/game_result/win_stage.png", 24},
                                                    {"image/role_pic_characters-hero_looks_1.png", 30}};
    for (const auto& [picture, copies] : pictures) {
        const TempDir folder;
        std::vector<std::string> names;
        for (int copy = 0; copy < copies; ++copy) {
            names.push_back("./" + std::to_string(copy) + ".png");
            std::filesystem::copy_file(files::assetsOfProgram() / picture, folder.path() / names.back());
        }
        files::setAssetRoot(folder.path());
        pictures::reset();
        EXPECT_EQ(std::ranges::count_if(names, [](const std::string& name) { return pictures::prepare(name); }), copies)
            << picture;
        files::setAssetRoot(files::assetsOfProgram());
    }
    pictures::reset();
}

} // namespace
} // namespace vork::test
