#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vork::test {
namespace {

/// Colours that change from pixel to pixel, with clear and translucent ones among them.
Bitmap patterned(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto alpha = static_cast<std::uint32_t>((x * 5 + y * 3) % 7 == 0 ? 0 : 255 - (x * y) % 180);
            const std::uint32_t straight = alpha << 24 | static_cast<std::uint32_t>(x * 29 % 256) << 16 |
                                           static_cast<std::uint32_t>(y * 17 % 256) << 8 | ((x ^ y) * 11 % 256);
            bitmap.row(y)[x] = premultiplied(straight);
        }
    return bitmap;
}

struct Resize {
    PixelRect part;
    int width;
    int height;
};

TEST(Resample, MatchesThePlainMixToTheBit) {
    const Bitmap source = patterned(61, 47);
    // Shrinking and growing each way, widths that are not a multiple of four, one side kept, a part of the source,
    // a part reaching past its edge, and a single pixel.
    const Resize resizes[] = {
        {{0, 0, 61, 47}, 30, 23}, {{0, 0, 61, 47}, 41, 31}, {{0, 0, 61, 47}, 137, 90}, {{0, 0, 61, 47}, 7, 95},
        {{0, 0, 61, 47}, 61, 20}, {{0, 0, 61, 47}, 19, 47}, {{0, 0, 61, 47}, 61, 47},  {{5, 9, 33, 20}, 17, 11},
        {{5, 9, 33, 20}, 66, 13}, {{50, 40, 30, 30}, 5, 3}, {{0, 0, 61, 47}, 1, 1},    {{3, 3, 1, 1}, 9, 9},
        {{0, 0, 61, 47}, 200, 2},
    };
    for (const auto& [part, width, height] : resizes) {
        const Bitmap fast = source.resampled(part, width, height);
        const Bitmap plain = source.resampledPlainly(part, width, height);
        ASSERT_EQ(fast.width, width);
        ASSERT_EQ(fast.height, height);
        EXPECT_TRUE(fast.pixels == plain.pixels) << part.x << "," << part.y << " " << part.width << " x " << part.height
                                                 << " to " << width << " x " << height;
    }
}

TEST(Resample, ALargePictureSharedAmongThreadsMatchesThePlainMixToTheBit) {
    // Large enough to be cut into bands of rows, with a height that does not divide evenly among them.
    const Bitmap source = patterned(700, 523);
    for (const auto& [width, height] : {std::pair{351, 262}, {700, 301}, {999, 523}, {480, 5}}) {
        const Bitmap fast = source.resampled(source.area(), width, height);
        const Bitmap plain = source.resampledPlainly(source.area(), width, height);
        EXPECT_TRUE(fast.pixels == plain.pixels) << width << " x " << height;
    }
}

TEST(Resample, AveragesWhereItShrinksAndKeepsAnEvenColourExact) {
    // Black and white columns become grey at half the width; rows of one colour keep it at any size.
    Bitmap stripes(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            stripes.row(y)[x] = x % 2 == 0 ? 0xFF000000 : 0xFFFFFFFF;
    const Bitmap grey = stripes.resampled(stripes.area(), 4, 3);
    EXPECT_TRUE(std::ranges::all_of(grey.pixels, [](Pixel pixel) { return pixel == 0xFF808080; }));

    Bitmap even(10, 10);
    std::ranges::fill(even.pixels, premultiplied(0x80C04020));
    for (const auto& [width, height] : {std::pair{3, 7}, {25, 4}, {10, 31}}) {
        const Bitmap resized = even.resampled(even.area(), width, height);
        EXPECT_TRUE(std::ranges::all_of(resized.pixels, [&](Pixel pixel) { return pixel == even.pixels[0]; }))
            << width << " x " << height;
    }
}

TEST(Resample, TakesOnlyThePartAskedFor) {
    Bitmap halves(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            halves.row(y)[x] = x < 10 ? 0xFF0000FF : 0xFFFF0000;
    const Bitmap right = halves.resampled({10, 0, 10, 10}, 3, 5);
    EXPECT_TRUE(std::ranges::all_of(right.pixels, [](Pixel pixel) { return pixel == 0xFFFF0000; }));
    // A part wholly outside gives a clear bitmap of the size asked for.
    const Bitmap outside = halves.resampled({30, 0, 5, 5}, 4, 4);
    EXPECT_EQ(outside.width, 4);
    EXPECT_TRUE(std::ranges::all_of(outside.pixels, [](Pixel pixel) { return pixel == 0; }));
}

} // namespace
} // namespace vork::test
